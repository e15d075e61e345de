#pragma once

#include <QLabel>
#include <QString>

namespace core {

// A label with a hidden value beside its caption, as the windows hand a key along with the text
// they show (the patient's number in `Tag`, the number as shown in the caption).
class Etiqueta : public QLabel {
public:
    using QLabel::QLabel;
    QString Tag;
};

} // namespace core

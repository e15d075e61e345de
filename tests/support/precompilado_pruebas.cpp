// The source the test programs' precompiled headers are made for; it adds nothing of its own.

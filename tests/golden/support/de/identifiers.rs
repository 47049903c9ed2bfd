// The definitions of de/identifiers.rs name nothing of their own.

//! Test data formats for exercising generated code.

//! The plug-in must export nothing of the C++ core (only the compiler's own
//! declaration symbol) and must leave no core symbol undefined, which
//! would make loading it fail.

mod support;

use std::process::Command;

#[test]
fn plugin_exports_and_misses_no_cxx_symbol() {
    let plugin = support::artifacts().derive;
    let nm = |args: &[&str]| {
        let out = Command::new("nm").args(args).arg(&plugin).output().expect("cannot run nm");
        assert!(out.status.success(), "nm failed: {}", String::from_utf8_lossy(&out.stderr));
        String::from_utf8(out.stdout).unwrap()
    };
    let defined = nm(&["-D", "--defined-only"]);
    let exported: Vec<&str> = defined.lines().filter(|l| l.split_whitespace().last().is_some_and(|s| s.starts_with("_Z"))).collect();
    assert!(exported.is_empty(), "C++ symbols exported from {}:\n{}", plugin.display(), exported.join("\n"));

    let undefined = nm(&["-D", "--undefined-only"]);
    let core = ["_ZN3tok", "_ZN3syn", "_ZN6bridge", "_ZN11vakto_derive", "_ZNK3tok", "_ZNK3syn", "_ZNK11vakto_derive"];
    let missing: Vec<&str> = undefined.lines().filter(|l| core.iter().any(|p| l.contains(p))).collect();
    assert!(missing.is_empty(), "core symbols left undefined in {}:\n{}", plugin.display(), missing.join("\n"));
}

//! The plug-in must export nothing of the C++ core (only the compiler's own
//! declaration symbol) and must leave no core symbol undefined, which
//! would make loading it fail.

#![deny(warnings)]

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

/// Users build the C++ from the published package, so it must hold every
/// source and header the build script reads.
#[test]
fn package_ships_every_cpp_source_and_header() {
    let derive = std::path::Path::new(env!("CARGO_MANIFEST_DIR")).join("../vakto_derive");
    let out = Command::new(std::env::var("CARGO").unwrap_or_else(|_| "cargo".into()))
        .args(["package", "--offline", "--allow-dirty", "--list"])
        .current_dir(&derive)
        .output()
        .expect("cannot run cargo");
    assert!(out.status.success(), "cargo package failed: {}", String::from_utf8_lossy(&out.stderr));
    let listed = String::from_utf8(out.stdout).unwrap();
    let listed: std::collections::BTreeSet<&str> = listed.lines().collect();
    let mut missing = Vec::new();
    let mut stack = vec![derive.join("src"), derive.join("platform")];
    while let Some(dir) = stack.pop() {
        for entry in std::fs::read_dir(&dir).unwrap().flatten() {
            let path = entry.path();
            if path.is_dir() {
                stack.push(path);
            } else if path.extension().is_some_and(|e| e == "cpp" || e == "h") {
                let rel = path.strip_prefix(&derive).unwrap().to_string_lossy().replace('\\', "/");
                if !listed.contains(rel.as_str()) {
                    missing.push(rel);
                }
            }
        }
    }
    assert!(missing.is_empty(), "not in the package: {missing:?}");
}

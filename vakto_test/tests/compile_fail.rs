//! Compiles every `compile-fail/*.rs` fixture with the real compiler
//! against the built plug-in and runtime, and compares the error
//! diagnostics (`line:column: message` of each primary span, in order;
//! with `// labels` as a fixture's first line also its labelled secondary spans)
//! with the fixture's `.stderr` file; a panicking macro's message follows
//! the compiler's after a colon. An empty file means the fixture must
//! compile clean. `VAKTO_BLESS=1` rewrites the expected files.

#![deny(warnings)]

mod support;

use std::path::{Path, PathBuf};
use std::process::Command;
use support::{Artifacts, Json};

#[test]
fn compile_fail_fixtures() {
    let dir = Path::new(env!("CARGO_MANIFEST_DIR")).join("compile-fail");
    let mut fixtures: Vec<PathBuf> = std::fs::read_dir(&dir)
        .unwrap()
        .flatten()
        .map(|e| e.path())
        .filter(|p| p.extension().is_some_and(|e| e == "rs"))
        .collect();
    fixtures.sort();
    assert!(!fixtures.is_empty(), "no fixtures in {}", dir.display());

    let artifacts = support::artifacts();
    let rustc = support::rustc();
    let scratch = Path::new(env!("CARGO_TARGET_TMPDIR")).join("compile-fail");
    std::fs::create_dir_all(&scratch).unwrap();
    let bless = std::env::var_os("VAKTO_BLESS").is_some_and(|v| v == "1");

    let results: Vec<(PathBuf, String)> = std::thread::scope(|s| {
        let handles: Vec<_> = fixtures
            .iter()
            .map(|f| {
                let (a, r, sc) = (&artifacts, &rustc, &scratch);
                s.spawn(move || (f.clone(), diagnostics(f, a, r, sc)))
            })
            .collect();
        handles.into_iter().map(|h| h.join().unwrap()).collect()
    });

    let mut mismatches = Vec::new();
    for (fixture, actual) in results {
        let expected_path = fixture.with_extension("stderr");
        if bless {
            std::fs::write(&expected_path, &actual).unwrap();
            continue;
        }
        let expected = std::fs::read_to_string(&expected_path).unwrap_or_else(|_| {
            panic!("{} has no expected file; run with VAKTO_BLESS=1 to create it", fixture.display())
        });
        if expected.trim_end() != actual.trim_end() {
            mismatches.push(format!(
                "{}:\n--- expected\n{}--- actual\n{}",
                fixture.file_name().unwrap().to_string_lossy(),
                expected,
                actual
            ));
        }
    }
    assert!(mismatches.is_empty(), "diagnostics differ (VAKTO_BLESS=1 to accept):\n\n{}", mismatches.join("\n"));
}

/// One `line:column: message` line per error, in the compiler's order.
fn diagnostics(fixture: &Path, a: &Artifacts, rustc: &Path, scratch: &Path) -> String {
    let stem = fixture.file_stem().unwrap().to_string_lossy().into_owned();
    let output = Command::new(rustc)
        .args(["--edition=2021", "--crate-type=lib", "--emit=metadata", "--error-format=json", "--color=never"])
        .arg("--crate-name")
        .arg(stem.replace('-', "_"))
        .arg("--extern")
        .arg(format!("vakto_derive={}", a.derive.display()))
        .arg("--extern")
        .arg(format!("vakto={}", a.runtime.display()))
        .arg("-L")
        .arg(format!("dependency={}", a.deps.display()))
        .arg("--out-dir")
        .arg(scratch.join(&stem))
        .arg(fixture)
        .output()
        .expect("cannot run rustc");
    // A fixture whose first line is `// labels` also lists the labelled
    // secondary spans of each error, indented under it.
    let with_labels = std::fs::read_to_string(fixture).map_or(false, |t| t.starts_with("// labels"));
    let mut out = String::new();
    for line in String::from_utf8_lossy(&output.stderr).lines() {
        let Some(d) = Json::parse(line) else {
            panic!("{}: unexpected compiler output: {line}", fixture.display())
        };
        let level = d.get("level").and_then(Json::as_str).unwrap_or("");
        if !level.starts_with("error") {
            continue;
        }
        let mut message = d.get("message").and_then(Json::as_str).unwrap_or("").to_string();
        // A panicking macro's own message comes as a child note.
        for child in d.get("children").and_then(Json::as_array).unwrap_or(&[]) {
            if let Some(panic) = child.get("message").and_then(Json::as_str).and_then(|m| m.strip_prefix("message: ")) {
                message = format!("{message}: {panic}");
            }
        }
        let message = message.replace('\n', "\\n");
        let spans = d.get("spans").and_then(Json::as_array).unwrap_or(&[]);
        let primary = spans.iter().find(|s| s.get("is_primary").and_then(Json::as_bool) == Some(true));
        match primary {
            Some(s) => {
                let line = s.get("line_start").and_then(Json::as_u64).unwrap_or(0);
                let column = s.get("column_start").and_then(Json::as_u64).unwrap_or(0);
                let file = s.get("file_name").and_then(Json::as_str).unwrap_or("");
                let elsewhere = !Path::new(file).ends_with(fixture.file_name().unwrap());
                let place = if elsewhere { format!("{file}:") } else { String::new() };
                out.push_str(&format!("{place}{line}:{column}: {message}\n"));
                if with_labels {
                    for s in spans.iter().filter(|s| s.get("is_primary").and_then(Json::as_bool) == Some(false)) {
                        let Some(label) = s.get("label").and_then(Json::as_str) else { continue };
                        let line = s.get("line_start").and_then(Json::as_u64).unwrap_or(0);
                        let column = s.get("column_start").and_then(Json::as_u64).unwrap_or(0);
                        out.push_str(&format!("    {line}:{column}: {label}\n"));
                    }
                }
            }
            None if message.starts_with("aborting due to") => {}
            None => out.push_str(&format!("{message}\n")),
        }
    }
    if out.is_empty() && !output.status.success() {
        panic!("{}: rustc failed without an error diagnostic:\n{}", fixture.display(), String::from_utf8_lossy(&output.stderr));
    }
    out
}

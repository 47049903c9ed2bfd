// Compiles the C++ core into a static archive linked into the plug-in.
//
// The core is always optimised: the user's profile decides how our Rust is
// built, but the C++ does all the work. How much is chosen per layer by
// where the run time goes: copying and encoding tokens (the token, template
// and bridge layers) is most of an expansion's work and gets -O1; the
// parser and the generators run at -Og at nearly the same speed, for far
// less compile time. The sources are compiled as a fixed
// number of bundles, in parallel; a bundle whose object is newer than
// everything it included is reused.

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Child, Command, Stdio};
use std::time::SystemTime;

const ROOTS: [&str; 2] = ["src", "platform"];
// Bundles per optimisation level, fixed, so that which sources share a unit
// depends only on the sources, never on the machine. Each bundle includes its
// sources in sorted order, a subsequence of the one unit of all sources that
// the tests compile, so a clash of names private to a unit fails the tests
// rather than a user's build. A source belongs to the first level with a
// prefix of its path below the crate.
//
// Every unit pays about a second for the headers and the instantiations its
// sources share; the syntax tree's sources share fewer than the generators,
// so they make a bundle of their own. Three bundles of generators and one
// of each other level keep a clean build short on two cores and on eight.
const LEVELS: [Level; 3] = [
    // The printer makes text for people and messages, not expansions.
    Level { name: "cold", opt: "-Og", bundles: 3, prefixes: &["platform/tokens/printer.cpp", "src/"] },
    Level { name: "syn", opt: "-Og", bundles: 1, prefixes: &["platform/syn/"] },
    Level { name: "hot", opt: "-O1", bundles: 1, prefixes: &["platform/"] },
];
// Only the tools and tests call these (the readable layout of code, the
// model dump); the plug-in never links them.
const TOOLS_ONLY: [&str; 2] = ["platform/tokens/layout.cpp", "src/internals/dump.cpp"];
const FLAGS: [&str; 5] = ["-std=c++20", "-fPIC", "-fvisibility=hidden", "-fvisibility-inlines-hidden", "-MMD"];

#[derive(Debug)]
struct Level {
    name: &'static str,
    opt: &'static str,
    bundles: usize,
    prefixes: &'static [&'static str],
}

fn main() {
    let manifest = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").unwrap());
    let out = PathBuf::from(env::var_os("OUT_DIR").unwrap());
    for root in ROOTS {
        println!("cargo:rerun-if-changed={}", manifest.join(root).display());
    }
    println!("cargo:rerun-if-changed=build.rs");
    for var in ["CXX", "CXXFLAGS", "AR"] {
        println!("cargo:rerun-if-env-changed={var}");
    }

    let (cxx, mut args) = compiler();
    for flag in FLAGS {
        args.push(flag.to_string());
    }
    for root in ROOTS {
        args.push(format!("-I{}", manifest.join(root).display()));
    }
    if let Ok(extra) = env::var("CXXFLAGS") {
        args.extend(extra.split_whitespace().map(str::to_string));
    }

    let mut sources = Vec::new();
    for root in ROOTS {
        collect(&manifest.join(root), &mut sources);
    }
    // Below the crate, with forward slashes.
    let rel = |s: &Path| s.strip_prefix(&manifest).unwrap_or(s).to_string_lossy().replace('\\', "/");
    sources.retain(|s| !TOOLS_ONLY.contains(&rel(s).as_str()));
    // By the bytes of the path, the order of the one-unit build's list.
    sort(&mut sources, |a, b| a.as_os_str() < b.as_os_str());

    // A change of compiler or flags invalidates every object.
    let stamp = out.join("flags.stamp");
    let signature = format!("{cxx} {} {LEVELS:?}", args.join(" "));
    let flags_same = fs::read_to_string(&stamp).map_or(false, |s| s == signature);

    let jobs = env::var("NUM_JOBS")
        .ok()
        .and_then(|n| n.parse::<usize>().ok())
        .unwrap_or(usize::MAX)
        .min(std::thread::available_parallelism().map_or(1, |n| n.get()))
        .max(1);

    // Every source reads the same standard and syntax-tree headers and
    // instantiates the same node templates; compiled one by one that is
    // most of the work. So each level's sources go into a few bundles,
    // balanced by size, which roughly halves the CPU time of a cold build.
    let unity = out.join("unity");
    let mut units: Vec<(PathBuf, &str)> = Vec::new();
    let mut rest: Vec<PathBuf> = sources;
    for level in &LEVELS {
        let (mine, others): (Vec<PathBuf>, Vec<PathBuf>) =
            rest.into_iter().partition(|s| level.prefixes.iter().any(|p| rel(s).starts_with(p)));
        rest = others;
        for unit in bundle(&mine, level.bundles, &unity, level.name) {
            units.push((unit, level.opt));
        }
    }
    assert!(rest.is_empty(), "sources of no optimisation level: {:?}", rest);
    // Bundles of an earlier build with another grouping must not be archived.
    if let Ok(entries) = fs::read_dir(&unity) {
        for entry in entries.flatten() {
            if !units.iter().any(|u| u.0 == entry.path()) {
                let _ = fs::remove_file(entry.path());
            }
        }
    }
    // Biggest first, so that no large unit starts last and stretches the
    // build; the archive keeps the sorted order.
    let mut order: Vec<(u64, &(PathBuf, &str))> = units.iter().map(|u| (bundle_size(&u.0), u)).collect();
    sort(&mut order, |a, b| a.0 > b.0);

    let obj_dir = out.join("obj");
    fs::create_dir_all(&obj_dir).unwrap();
    let mut running: Vec<(Child, PathBuf, PathBuf)> = Vec::new();
    let mut failures = Vec::new();
    let object = |unit: &Path| obj_dir.join(format!("{}.o", unit.file_stem().unwrap().to_string_lossy()));
    let objects: Vec<PathBuf> = units.iter().map(|u| object(&u.0)).collect();
    for (_, (unit, opt)) in order {
        let obj = object(unit);
        if flags_same && up_to_date(&obj) {
            continue;
        }
        while running.len() >= jobs {
            reap(&mut running, &mut failures);
        }
        // Diagnostics go to a file: a full pipe would stall the compiler
        // while we are not reading it.
        let log = obj.with_extension("log");
        let child = Command::new(&cxx)
            .arg(opt)
            .args(&args)
            .arg("-c")
            .arg(unit)
            .arg("-o")
            .arg(&obj)
            .stdout(Stdio::null())
            .stderr(fs::File::create(&log).unwrap())
            .spawn()
            .unwrap_or_else(|e| panic!("cannot run the C++ compiler `{}`: {}", cxx, e));
        running.push((child, unit.clone(), log));
    }
    while !running.is_empty() {
        reap(&mut running, &mut failures);
    }
    if !failures.is_empty() {
        let _ = fs::remove_file(&stamp);
        panic!("C++ compilation failed:\n{}", failures.join("\n"));
    }
    fs::write(&stamp, signature).unwrap();

    // Recreated so that objects of deleted sources cannot linger.
    let archive = out.join("libvakto_core.a");
    let _ = fs::remove_file(&archive);
    let ar = env::var("AR").unwrap_or_else(|_| "ar".to_string());
    let status = Command::new(&ar).arg("crs").arg(&archive).args(&objects).status();
    match status {
        Ok(s) if s.success() => {}
        other => panic!("`{} crs` failed: {:?}", ar, other),
    }
    println!("cargo:rustc-link-search=native={}", out.display());
    println!("cargo:rustc-link-lib=static=vakto_core");
    link_cxx_runtime(&cxx, &args);
}

/// `$CXX` (program and leading arguments), else the first of `c++` and
/// `g++` that runs.
fn compiler() -> (String, Vec<String>) {
    if let Ok(cxx) = env::var("CXX") {
        let mut words = cxx.split_whitespace().map(str::to_string);
        if let Some(program) = words.next() {
            return (program, words.collect());
        }
    }
    for candidate in ["c++", "g++"] {
        let ok = Command::new(candidate)
            .arg("--version")
            .stdout(Stdio::null())
            .stderr(Stdio::null())
            .status()
            .map_or(false, |s| s.success());
        if ok {
            return (candidate.to_string(), Vec::new());
        }
    }
    panic!("no C++ compiler found: set CXX, or install `c++` or `g++`");
}

fn collect(dir: &Path, units: &mut Vec<PathBuf>) {
    let Ok(entries) = fs::read_dir(dir) else { return };
    for entry in entries.flatten() {
        let path = entry.path();
        if path.is_dir() {
            collect(&path, units);
        } else if let Some(name) = path.file_name().and_then(|n| n.to_str()) {
            if name.ends_with(".cpp") && !name.ends_with("_test.cpp") {
                units.push(path);
            }
        }
    }
}

/// Writes `count` files that each include a share of `sources`, the larger
/// ones spread first; a file is rewritten only when its content changes, so
/// that unchanged bundles stay up to date.
fn bundle(sources: &[PathBuf], count: usize, dir: &Path, name: &str) -> Vec<PathBuf> {
    fs::create_dir_all(dir).unwrap();
    let count = count.min(sources.len());
    let mut by_size: Vec<(u64, &PathBuf)> =
        sources.iter().map(|s| (fs::metadata(s).map_or(0, |m| m.len()), s)).collect();
    sort(&mut by_size, |a, b| a.0 > b.0 || (a.0 == b.0 && a.1 < b.1));
    let mut loads = vec![0u64; count];
    let mut members: Vec<Vec<&PathBuf>> = vec![Vec::new(); count];
    for (size, source) in by_size {
        let lightest = (0..count).min_by_key(|&i| (loads[i], i)).unwrap();
        loads[lightest] += size;
        members[lightest].push(source);
    }
    let mut files = Vec::new();
    for (i, list) in members.iter_mut().enumerate() {
        sort(list, |a, b| a.as_os_str() < b.as_os_str());
        let mut text = String::from("// Generated by build.rs: a bundle of sources compiled as one unit.\n");
        for source in list.iter() {
            text.push_str(&format!("#include \"{}\"\n", source.display()));
        }
        let file = dir.join(format!("bundle-{name}-{i}.cpp"));
        if fs::read_to_string(&file).map_or(true, |old| old != text) {
            fs::write(&file, text).unwrap();
        }
        files.push(file);
    }
    files
}

/// The total size of the sources a bundle includes.
fn bundle_size(bundle: &Path) -> u64 {
    let text = fs::read_to_string(bundle).unwrap_or_default();
    text.lines()
        .filter_map(|l| l.strip_prefix("#include \"").and_then(|l| l.strip_suffix('"')))
        .map(|p| fs::metadata(p).map_or(0, |m| m.len()))
        .sum()
}

/// Stable insertion sort: the lists are a few dozen entries, and the
/// standard sorts cost this script more to compile than to run.
fn sort<T>(v: &mut [T], less: impl Fn(&T, &T) -> bool) {
    for i in 1..v.len() {
        let mut j = i;
        while j > 0 && less(&v[j], &v[j - 1]) {
            v.swap(j, j - 1);
            j -= 1;
        }
    }
}

fn mtime(p: &Path) -> Option<SystemTime> {
    fs::metadata(p).and_then(|m| m.modified()).ok()
}

/// The object exists and is newer than every file its dependency list
/// (written by `-MMD`) names.
fn up_to_date(obj: &Path) -> bool {
    let Some(built) = mtime(obj) else { return false };
    let Ok(deps) = fs::read_to_string(obj.with_extension("d")) else { return false };
    let Some((_, list)) = deps.split_once(": ") else { return false };
    let list = list.replace("\\\n", " ");
    let mut paths = Vec::new();
    let mut current = String::new();
    let mut chars = list.chars().peekable();
    while let Some(c) = chars.next() {
        match c {
            '\\' if chars.peek() == Some(&' ') => {
                current.push(' ');
                chars.next();
            }
            c if c.is_whitespace() => {
                if !current.is_empty() {
                    paths.push(std::mem::take(&mut current));
                }
            }
            c => current.push(c),
        }
    }
    if !current.is_empty() {
        paths.push(current);
    }
    !paths.is_empty() && paths.iter().all(|p| mtime(Path::new(p)).map_or(false, |t| t <= built))
}

/// Waits until at least one running unit has finished, and records it.
fn reap(running: &mut Vec<(Child, PathBuf, PathBuf)>, failures: &mut Vec<String>) {
    loop {
        let mut i = 0;
        let mut reaped = false;
        while i < running.len() {
            match running[i].0.try_wait() {
                Ok(None) => i += 1,
                result => {
                    let (_, unit, log) = running.swap_remove(i);
                    let ok = matches!(result, Ok(Some(s)) if s.success());
                    let stderr = fs::read_to_string(&log).unwrap_or_default();
                    if !ok {
                        failures.push(format!("{}:\n{stderr}", unit.display()));
                    } else {
                        for line in stderr.lines() {
                            println!("cargo:warning={line}");
                        }
                    }
                    reaped = true;
                }
            }
        }
        if reaped {
            return;
        }
        std::thread::sleep(std::time::Duration::from_millis(5));
    }
}

/// libstdc++ goes in statically when the toolchain has a static archive of
/// it, so the plug-in loads without it; otherwise it is linked dynamically.
fn link_cxx_runtime(cxx: &str, args: &[String]) {
    let leading: Vec<&String> = args.iter().take_while(|a| !a.starts_with("-std=")).collect();
    let found = Command::new(cxx)
        .args(leading)
        .arg("-print-file-name=libstdc++.a")
        .output()
        .ok()
        .filter(|o| o.status.success())
        .map(|o| PathBuf::from(String::from_utf8_lossy(&o.stdout).trim()));
    match found {
        Some(path) if path.is_absolute() && path.is_file() => {
            println!("cargo:rustc-link-search=native={}", path.parent().unwrap().display());
            println!("cargo:rustc-link-lib=static:-bundle=stdc++");
        }
        _ => println!("cargo:rustc-link-lib=dylib=stdc++"),
    }
}

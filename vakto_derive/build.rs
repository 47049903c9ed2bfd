// Compiles the C++ core into a static archive linked into the plug-in.
//
// The core is always optimised: the user's profile decides how our Rust is
// built, but the C++ does all the work. How much is chosen per layer by
// where the run time goes: copying and encoding tokens (the token, template
// and bridge layers) is most of an expansion's work and gets -O1; the
// parser, the generators and the lexer (templates are lexed once per
// process) run at -Og at nearly the same speed, for far less compile time.
// The sources are compiled as a fixed number of bundles, in parallel; a
// bundle whose object is newer than everything it included is reused.
//
// This script is compiled before any C++ can start, on every clean build,
// so it keeps to plain loops over few types: each generic instance it
// asks of the standard library costs that compile time.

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
// Every unit compiles again the instantiations its sources share, about a
// quarter of a second. The syntax tree's sources share fewer with the
// generators, so they make a bundle of their own; they share more among
// themselves, so one: it is no wider than the hot bundle, and two would
// cost more. Seven bundles in all: on eight cores the widest decides a
// clean build, on two the sum and the balance; five of generators make the
// widest a third narrower than three did, for a few per cent more CPU time.
const LEVELS: [Level; 3] = [
    // The printer makes text for people and messages, not expansions; the
    // lexer reads attribute strings and the tools' files.
    Level {
        name: "cold",
        opt: "-Og",
        bundles: 5,
        prefixes: &["platform/tokens/printer.cpp", "platform/tokens/lexer.cpp", "src/"],
    },
    Level { name: "syn", opt: "-Og", bundles: 1, prefixes: &["platform/syn/"] },
    Level { name: "hot", opt: "-O1", bundles: 1, prefixes: &["platform/"] },
];
// Only the tools and tests call these (the readable layout of code, text
// on streams, the model dump); the plug-in never links them.
const TOOLS_ONLY: [&str; 3] = ["platform/tokens/layout.cpp", "platform/tokens/str_ostream.cpp", "src/internals/dump.cpp"];
const FLAGS: [&str; 5] = ["-std=c++20", "-fPIC", "-fvisibility=hidden", "-fvisibility-inlines-hidden", "-MMD"];

struct Level {
    name: &'static str,
    opt: &'static str,
    bundles: usize,
    prefixes: &'static [&'static str],
}

// One bundle: the file that includes its sources, and the object it makes.
struct Unit {
    file: PathBuf,
    obj: PathBuf,
    opt: &'static str,
    size: u64,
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
        for word in extra.split_whitespace() {
            args.push(word.to_string());
        }
    }

    // Below the crate, with forward slashes; sorted by their bytes, the
    // order of the one-unit build's list.
    let mut sources: Vec<String> = Vec::new();
    for root in ROOTS {
        collect(&manifest, root.to_string(), &mut sources);
    }
    sort_strings(&mut sources);

    // A change of compiler, flags or bundling invalidates every object.
    let stamp = out.join("flags.stamp");
    let mut signature = format!("{cxx} {}", args.join(" "));
    for level in &LEVELS {
        signature += &format!(" {}:{}:{}:{}", level.name, level.opt, level.bundles, level.prefixes.join(","));
    }
    let flags_same = fs::read_to_string(&stamp).map_or(false, |s| s == signature);

    let mut jobs = std::thread::available_parallelism().map_or(1, |n| n.get());
    if let Some(n) = env::var("NUM_JOBS").ok().and_then(|n| n.parse::<usize>().ok()) {
        jobs = jobs.min(n);
    }
    let jobs = jobs.max(1);

    // Every source reads the same standard and syntax-tree headers and
    // instantiates the same node templates; compiled one by one that is
    // most of the work. So each level's sources go into a few bundles,
    // balanced by size, which roughly halves the CPU time of a cold build.
    let unity = out.join("unity");
    let obj_dir = out.join("obj");
    fs::create_dir_all(&unity).unwrap();
    fs::create_dir_all(&obj_dir).unwrap();
    let mut units: Vec<Unit> = Vec::new();
    let mut taken = vec![false; sources.len()];
    for level in &LEVELS {
        let mut mine: Vec<usize> = Vec::new();
        for (i, source) in sources.iter().enumerate() {
            if !taken[i] && level.prefixes.iter().any(|p| source.starts_with(p)) {
                taken[i] = true;
                mine.push(i);
            }
        }
        bundle(&manifest, &sources, &mine, level, &unity, &obj_dir, &mut units);
    }
    for (i, source) in sources.iter().enumerate() {
        assert!(taken[i], "a source of no optimisation level: {}", source);
    }
    // Bundles of an earlier build with another grouping must not be archived.
    if let Ok(entries) = fs::read_dir(&unity) {
        for entry in entries.flatten() {
            let path = entry.path();
            if !units.iter().any(|u| u.file == path) {
                let _ = fs::remove_file(path);
            }
        }
    }

    // Biggest first, so that no large unit starts last and stretches the
    // build; the archive keeps the sorted order.
    let mut sizes: Vec<u64> = Vec::new();
    for unit in &units {
        sizes.push(unit.size);
    }
    let order = largest_first(&sizes);
    let mut running: Vec<(Child, usize)> = Vec::new();
    let mut failures: Vec<String> = Vec::new();
    for &u in &order {
        let unit = &units[u];
        if flags_same && up_to_date(&unit.obj) {
            continue;
        }
        while running.len() >= jobs {
            reap(&mut running, &units, &mut failures);
        }
        // Diagnostics go to a file: a full pipe would stall the compiler
        // while we are not reading it.
        let log = fs::File::create(unit.obj.with_extension("log")).unwrap();
        let child = Command::new(&cxx)
            .arg(unit.opt)
            .args(&args)
            .arg("-c")
            .arg(&unit.file)
            .arg("-o")
            .arg(&unit.obj)
            .stdout(Stdio::null())
            .stderr(log)
            .spawn();
        match child {
            Ok(child) => running.push((child, u)),
            Err(e) => panic!("cannot run the C++ compiler `{}`: {}", cxx, e),
        }
    }
    while !running.is_empty() {
        reap(&mut running, &units, &mut failures);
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
    let mut command = Command::new(&ar);
    command.arg("crs").arg(&archive);
    for unit in &units {
        command.arg(&unit.obj);
    }
    match command.status() {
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
        let mut words = cxx.split_whitespace();
        if let Some(program) = words.next() {
            let mut args = Vec::new();
            for word in words {
                args.push(word.to_string());
            }
            return (program.to_string(), args);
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

/// The sources below `dir` (relative to the crate), tests and tools left out.
fn collect(manifest: &Path, dir: String, sources: &mut Vec<String>) {
    let Ok(entries) = fs::read_dir(manifest.join(&dir)) else { return };
    for entry in entries.flatten() {
        let Ok(name) = entry.file_name().into_string() else { continue };
        let rel = format!("{dir}/{name}");
        if entry.path().is_dir() {
            collect(manifest, rel, sources);
        } else if name.ends_with(".cpp") && !name.ends_with("_test.cpp") && !TOOLS_ONLY.contains(&rel.as_str()) {
            sources.push(rel);
        }
    }
}

/// Writes the level's bundles, each including a share of `mine` (indices
/// into `sources`), the larger sources spread first; a file is rewritten
/// only when its content changes, so that unchanged bundles stay up to date.
fn bundle(
    manifest: &Path,
    sources: &[String],
    mine: &[usize],
    level: &Level,
    unity: &Path,
    obj_dir: &Path,
    units: &mut Vec<Unit>,
) {
    let count = level.bundles.min(mine.len());
    let mut sizes: Vec<u64> = Vec::new();
    for &i in mine {
        sizes.push(fs::metadata(manifest.join(&sources[i])).map_or(0, |m| m.len()));
    }
    // Larger first; equal sizes in path order, the order of `mine`.
    let by_size = largest_first(&sizes);
    let mut loads = vec![0u64; count];
    let mut member_of = vec![0usize; mine.len()];
    for &k in &by_size {
        let mut lightest = 0;
        for b in 1..count {
            if loads[b] < loads[lightest] {
                lightest = b;
            }
        }
        loads[lightest] += sizes[k];
        member_of[k] = lightest;
    }
    for b in 0..count {
        // `mine` is in path order, so each bundle's list is too.
        let mut text = String::from("// Generated by build.rs: a bundle of sources compiled as one unit.\n");
        for k in 0..mine.len() {
            if member_of[k] == b {
                text += &format!("#include \"{}\"\n", manifest.join(&sources[mine[k]]).display());
            }
        }
        let stem = format!("bundle-{}-{b}", level.name);
        let file = unity.join(format!("{stem}.cpp"));
        if fs::read_to_string(&file).map_or(true, |old| old != text) {
            fs::write(&file, text).unwrap();
        }
        units.push(Unit { file, obj: obj_dir.join(format!("{stem}.o")), opt: level.opt, size: loads[b] });
    }
}

/// Indices of `sizes`, largest first; equal sizes keep their order.
fn largest_first(sizes: &[u64]) -> Vec<usize> {
    let mut order: Vec<usize> = (0..sizes.len()).collect();
    for i in 1..order.len() {
        let mut j = i;
        while j > 0 && sizes[order[j]] > sizes[order[j - 1]] {
            order.swap(j, j - 1);
            j -= 1;
        }
    }
    order
}

fn sort_strings(v: &mut [String]) {
    for i in 1..v.len() {
        let mut j = i;
        while j > 0 && v[j].as_bytes() < v[j - 1].as_bytes() {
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
    let Ok(deps) = fs::read(obj.with_extension("d")) else { return false };
    let Some(colon) = deps.windows(2).position(|w| w == b": ") else { return false };
    // Paths separated by whitespace; `\ ` is a space inside a path and a
    // backslash before a newline continues the list.
    let mut any = false;
    let mut current: Vec<u8> = Vec::new();
    let mut i = colon + 2;
    while i <= deps.len() {
        let c = if i < deps.len() { deps[i] } else { b' ' };
        if c == b'\\' && i + 1 < deps.len() && (deps[i + 1] == b' ' || deps[i + 1] == b'\n') {
            if deps[i + 1] == b' ' {
                current.push(b' ');
            }
            i += 2;
            continue;
        }
        if c.is_ascii_whitespace() {
            if !current.is_empty() {
                let Ok(path) = std::str::from_utf8(&current) else { return false };
                if mtime(Path::new(path)).map_or(true, |t| t > built) {
                    return false;
                }
                any = true;
                current.clear();
            }
        } else {
            current.push(c);
        }
        i += 1;
    }
    any
}

/// Waits until at least one running unit has finished, and records it.
fn reap(running: &mut Vec<(Child, usize)>, units: &[Unit], failures: &mut Vec<String>) {
    loop {
        let mut i = 0;
        let mut reaped = false;
        while i < running.len() {
            let status = running[i].0.try_wait();
            if let Ok(None) = status {
                i += 1;
                continue;
            }
            let unit = &units[running.swap_remove(i).1];
            let stderr = fs::read_to_string(unit.obj.with_extension("log")).unwrap_or_default();
            if matches!(status, Ok(Some(s)) if s.success()) {
                for line in stderr.lines() {
                    println!("cargo:warning={line}");
                }
            } else {
                failures.push(format!("{}:\n{stderr}", unit.file.display()));
            }
            reaped = true;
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
    let mut command = Command::new(cxx);
    for arg in args {
        if arg.starts_with("-std=") {
            break;
        }
        command.arg(arg);
    }
    let found = match command.arg("-print-file-name=libstdc++.a").output() {
        Ok(o) if o.status.success() => Some(PathBuf::from(String::from_utf8_lossy(&o.stdout).trim())),
        _ => None,
    };
    match found {
        Some(path) if path.is_absolute() && path.is_file() => {
            println!("cargo:rustc-link-search=native={}", path.parent().unwrap().display());
            println!("cargo:rustc-link-lib=static:-bundle=stdc++");
        }
        _ => println!("cargo:rustc-link-lib=dylib=stdc++"),
    }
}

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

    // The plug-in runs inside the compiler, so it is built for the host
    // even in a cross build, with the host's tools: each is read as the
    // common C/C++ build helper reads it for the host.
    let host = env::var("HOST").unwrap_or_default();
    let cxx_var = host_var("CXX", &host);
    let flags_var = host_var("CXXFLAGS", &host);
    let ar_var = host_var("AR", &host);
    if host.ends_with("-msvc") {
        fail(format!(
            "hosts that link with MSVC ({host}) are not supported: the C++ core builds with GCC-like compilers \
             (g++, clang++) and their standard libraries; on Windows, use a -windows-gnu toolchain"
        ));
    }
    let cxx = compiler(&host, cxx_var);

    // The user's flags come last, so that they can override ours.
    let mut flags: Vec<String> = Vec::new();
    if let Some((_, value)) = &flags_var {
        for word in value.split_whitespace() {
            flags.push(word.to_string());
        }
    }
    let mut args: Vec<String> = Vec::new();
    for arg in &cxx.args {
        args.push(arg.clone());
    }
    for flag in FLAGS {
        args.push(flag.to_string());
    }
    for root in ROOTS {
        args.push(format!("-I{}", manifest.join(root).display()));
    }
    for flag in &flags {
        args.push(flag.clone());
    }

    // Below the crate, with forward slashes; sorted by their bytes, the
    // order of the one-unit build's list.
    let mut sources: Vec<String> = Vec::new();
    for root in ROOTS {
        collect(&manifest, root.to_string(), &mut sources);
    }
    sort_strings(&mut sources);

    // A change of compiler (its version too: the dependency lists leave out
    // its own headers), flags or bundling invalidates every object.
    let stamp = out.join("flags.stamp");
    let mut signature = format!("{} {}\n{}\n", cxx.program, args.join(" "), cxx.version);
    for level in &LEVELS {
        signature += &format!(" {}:{}:{}:{}", level.name, level.opt, level.bundles, level.prefixes.join(","));
    }
    let flags_same = fs::read_to_string(&stamp).is_ok_and(|s| s == signature);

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
    for dir in [&unity, &obj_dir] {
        fs::create_dir_all(dir).unwrap_or_else(|e| fail(format!("cannot create {}: {e}", dir.display())));
    }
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

    // Which standard library the compiler links with these flags, asked
    // while the bundles compile.
    let probe = out.join("stdlib.cpp");
    write(&probe, STDLIB_PROBE);
    let _ = fs::remove_file(probe.with_extension("i"));
    let stdlib_probe = Command::new(&cxx.program)
        .args(&args)
        .arg("-E")
        .arg("-P")
        .arg(&probe)
        .arg("-o")
        .arg(probe.with_extension("i"))
        .stdout(Stdio::null())
        .stderr(Stdio::null())
        .spawn();

    // Biggest first, so that no large unit starts last and stretches the
    // build; the archive keeps the sorted order.
    let mut sizes: Vec<u64> = Vec::new();
    for unit in &units {
        sizes.push(unit.size);
    }
    let order = largest_first(&sizes);
    let mut running: Vec<(Child, usize)> = Vec::new();
    let mut failures: Vec<String> = Vec::new();
    let mut no_object: Option<usize> = None;
    for &u in &order {
        let unit = &units[u];
        if flags_same && up_to_date(&unit.obj) {
            continue;
        }
        while running.len() >= jobs {
            reap(&mut running, &units, &mut failures, &mut no_object);
        }
        // An object of an earlier build must not pass for this one's.
        let _ = fs::remove_file(&unit.obj);
        // Diagnostics go to a file: a full pipe would stall the compiler
        // while we are not reading it.
        let log_path = unit.obj.with_extension("log");
        let log = fs::File::create(&log_path).unwrap_or_else(|e| fail(format!("cannot create {}: {e}", log_path.display())));
        let child = Command::new(&cxx.program)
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
            Err(e) => fail(cxx.cannot_run(&e)),
        }
    }
    while !running.is_empty() {
        reap(&mut running, &units, &mut failures, &mut no_object);
    }
    if !failures.is_empty() || no_object.is_some() {
        let _ = fs::remove_file(&stamp);
    }
    if let Some(u) = no_object {
        fail(format!(
            "the C++ compiler `{}`{} reported success but wrote no object {}; set {} to {COMPILERS}",
            cxx.program,
            cxx.origin(),
            units[u].obj.display(),
            cxx.vars
        ));
    }
    if !failures.is_empty() {
        for failure in &failures {
            eprint!("{failure}");
        }
        fail(format!(
            "the C++ compiler `{}`{} failed on {} of {} bundles of the core (its diagnostics above)",
            cxx.program,
            cxx.origin(),
            failures.len(),
            units.len()
        ));
    }
    write(&stamp, &signature);

    // Recreated so that objects of deleted sources cannot linger.
    let archive = out.join("libvakto_core.a");
    let _ = fs::remove_file(&archive);
    let ar = tool(ar_var, "ar", "AR", &host, "an archiver such as `ar`");
    let mut command = Command::new(&ar.program);
    command.args(&ar.args).arg("crs").arg(&archive);
    for unit in &units {
        command.arg(&unit.obj);
    }
    match command.status() {
        Ok(s) if s.success() => {}
        Ok(s) => fail(format!("the archiver `{}`{} failed ({s}); set {} to {}", ar.program, ar.origin(), ar.vars, ar.wanted)),
        Err(e) => fail(ar.cannot_run(&e)),
    }
    println!("cargo:rustc-link-search=native={}", out.display());
    println!("cargo:rustc-link-lib=static=vakto_core");

    let stdlib = match stdlib_probe.and_then(|mut c| c.wait()) {
        Ok(s) if s.success() => fs::read_to_string(probe.with_extension("i")).unwrap_or_default(),
        _ => String::new(),
    };
    let mut user = cxx.args;
    user.append(&mut flags);
    link_cxx_runtime(&cxx.program, &user, &stdlib, &host);
}

// Preprocessed as the bundles compile: names the standard library that
// the headers, and so the link, belong to.
const STDLIB_PROBE: &str = "#include <version>
#if defined(_LIBCPP_VERSION)
vakto-stdlib=c++
#elif defined(__GLIBCXX__)
vakto-stdlib=stdc++
#endif
";

const COMPILERS: &str = "a GCC-like C++20 compiler (g++, clang++)";

/// A program chosen by a variable or by default, with its leading arguments.
struct Tool {
    program: String,
    args: Vec<String>,
    // The variable that named it, empty for the default.
    from: String,
    // How a user names another, for messages.
    vars: String,
    // What it should be, for messages.
    wanted: &'static str,
    // What `--version` printed, for a compiler.
    version: String,
}

impl Tool {
    fn origin(&self) -> String {
        if self.from.is_empty() {
            String::new()
        } else {
            format!(" (from {})", self.from)
        }
    }

    fn cannot_run(&self, e: &std::io::Error) -> String {
        format!("cannot run `{}`{}: {e}; set {} to {}", self.program, self.origin(), self.vars, self.wanted)
    }
}

/// Stops the build with one line, as a build script reports what the user
/// must change; a panic would add a backtrace that helps no one.
fn fail(message: String) -> ! {
    eprintln!("error: {message}");
    std::process::exit(1);
}

fn write(path: &Path, text: &str) {
    fs::write(path, text).unwrap_or_else(|e| fail(format!("cannot write {}: {e}", path.display())));
}

/// The first set of `NAME_<host>`, `NAME_<host with _ for ->`, `HOST_NAME`
/// and `NAME`, and which it was; each of them reruns the script when it
/// changes.
fn host_var(name: &str, host: &str) -> Option<(String, String)> {
    let mut keys: Vec<String> = Vec::new();
    if !host.is_empty() {
        keys.push(format!("{name}_{host}"));
        let mut key = format!("{name}_");
        for c in host.chars() {
            key.push(if c == '-' { '_' } else { c });
        }
        keys.push(key);
    }
    keys.push(format!("HOST_{name}"));
    keys.push(name.to_string());
    for key in &keys {
        println!("cargo:rerun-if-env-changed={key}");
    }
    for key in &keys {
        if let Ok(value) = env::var(key) {
            return Some((key.clone(), value));
        }
    }
    None
}

/// The program a variable names: an existing path as it is (it may hold
/// spaces), else the first word, the rest leading arguments (`ccache g++`,
/// `g++ -m64`). A blank value leaves the default.
fn tool(var: Option<(String, String)>, default: &str, name: &str, host: &str, wanted: &'static str) -> Tool {
    let vars = if host.is_empty() {
        format!("HOST_{name} or {name}")
    } else {
        format!("{name}_{host}, HOST_{name} or {name}")
    };
    let mut tool =
        Tool { program: default.to_string(), args: Vec::new(), from: String::new(), vars, wanted, version: String::new() };
    let Some((key, value)) = var else { return tool };
    let mut words = value.split_whitespace();
    let Some(first) = words.next() else { return tool };
    tool.from = key;
    if Path::new(&value).exists() {
        tool.program = value;
    } else {
        tool.program = first.to_string();
        for word in words {
            tool.args.push(word.to_string());
        }
    }
    tool
}

/// The compiler the variables name, else the first of `c++`, `g++` and
/// `clang++` that runs; with what it says of its version.
fn compiler(host: &str, var: Option<(String, String)>) -> Tool {
    let mut cxx = tool(var, "", "CXX", host, COMPILERS);
    if cxx.from.is_empty() {
        for candidate in ["c++", "g++", "clang++"] {
            cxx.program = candidate.to_string();
            if let Ok(Ok(version)) = version(&cxx) {
                cxx.version = version;
                return cxx;
            }
        }
        fail(format!(
            "no C++ compiler found: tried `c++`, `g++` and `clang++`; install one, or set {} to {COMPILERS}",
            cxx.vars
        ));
    }
    let stem = Path::new(&cxx.program).file_stem();
    if stem.is_some_and(|s| s == "cl" || s == "clang-cl") {
        fail(format!(
            "MSVC-style compilers such as `{}`{} are not supported; set {} to {COMPILERS}",
            cxx.program,
            cxx.origin(),
            cxx.vars
        ));
    }
    match version(&cxx) {
        Ok(Ok(version)) => cxx.version = version,
        Ok(Err(status)) => fail(format!(
            "the C++ compiler `{}`{} failed on `--version` ({status}): only GCC-like compilers are supported; set {} to {COMPILERS}",
            cxx.program,
            cxx.origin(),
            cxx.vars
        )),
        Err(e) => fail(cxx.cannot_run(&e)),
    }
    cxx
}

/// What `--version` prints, or its exit status if it fails.
fn version(cxx: &Tool) -> std::io::Result<Result<String, std::process::ExitStatus>> {
    let out = Command::new(&cxx.program).args(&cxx.args).arg("--version").stdin(Stdio::null()).stderr(Stdio::null()).output()?;
    if out.status.success() {
        Ok(Ok(String::from_utf8_lossy(&out.stdout).into_owned()))
    } else {
        Ok(Err(out.status))
    }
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
    for (b, &load) in loads.iter().enumerate() {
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
            write(&file, &text);
        }
        units.push(Unit { file, obj: obj_dir.join(format!("{stem}.o")), opt: level.opt, size: load });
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
                match mtime(Path::new(path)) {
                    Some(t) if t <= built => {}
                    _ => return false,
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
fn reap(running: &mut Vec<(Child, usize)>, units: &[Unit], failures: &mut Vec<String>, no_object: &mut Option<usize>) {
    loop {
        let mut i = 0;
        let mut reaped = false;
        while i < running.len() {
            let status = running[i].0.try_wait();
            if let Ok(None) = status {
                i += 1;
                continue;
            }
            let u = running.swap_remove(i).1;
            let unit = &units[u];
            let stderr = fs::read_to_string(unit.obj.with_extension("log")).unwrap_or_default();
            if !matches!(status, Ok(Some(s)) if s.success()) {
                failures.push(format!("{}:\n{stderr}", unit.file.display()));
            } else if !unit.obj.is_file() {
                *no_object = Some(u);
            } else {
                for line in stderr.lines() {
                    println!("cargo:warning={line}");
                }
            }
            reaped = true;
        }
        if reaped {
            return;
        }
        std::thread::sleep(std::time::Duration::from_millis(5));
    }
}

/// The standard library that the probe found, else the platform's own:
/// libc++ where it is the default, libstdc++ elsewhere. libstdc++ goes in
/// statically when the toolchain has a static archive of it, so the plug-in
/// loads without it; libc++ is linked as the system has it.
fn link_cxx_runtime(cxx: &str, user: &[String], probe: &str, host: &str) {
    let mut lib = "";
    for line in probe.lines() {
        if let Some(name) = line.trim().strip_prefix("vakto-stdlib=") {
            lib = if name == "c++" { "c++" } else { "stdc++" };
        }
    }
    if lib.is_empty() {
        lib = "stdc++";
        for word in host.split('-') {
            if word == "apple" || word == "freebsd" || word == "openbsd" {
                lib = "c++";
            }
        }
    }
    // Where a compiler keeps libc++ outside the linker's path (Debian's LLVM
    // trees); on macOS it is the system's, and the name comes back bare.
    let file = if lib == "c++" { "libc++.so" } else { "libstdc++.a" };
    let found = match Command::new(cxx).args(user).arg(format!("-print-file-name={file}")).stderr(Stdio::null()).output() {
        Ok(o) if o.status.success() => PathBuf::from(String::from_utf8_lossy(&o.stdout).trim()),
        _ => PathBuf::new(),
    };
    // A bare name back means the compiler does not have it.
    let dir = if found.is_absolute() && found.is_file() { found.parent() } else { None };
    if let Some(dir) = dir {
        println!("cargo:rustc-link-search=native={}", dir.display());
    }
    if lib == "stdc++" && dir.is_some() {
        println!("cargo:rustc-link-lib=static:-bundle=stdc++");
    } else {
        println!("cargo:rustc-link-lib=dylib={lib}");
    }
}

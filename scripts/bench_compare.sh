#!/usr/bin/env bash
# Compares the benchmarks of another commit with those of this tree, side by side, on the same
# cores in one run (not part of CI).
#
#   scripts/bench_compare.sh <commit> [benchmark filter] [options] [-- benchmark flags]
#
#   <commit>             what to compare with, e.g. HEAD~1 (the tree as it is, uncommitted changes
#                        included, is the other side)
#   [benchmark filter]   a regular expression of benchmark names ('Detail|BirdsEye'), or
#                        --benchmark_filter=...; every benchmark when left out
#   --rounds N           rounds, each runs both programs once (default 4)
#   --repetitions N      repetitions of each benchmark a run (default 5)
#   --cores LIST         the cores both programs are pinned to, as taskset -c takes them
#                        (default the first two cores this script may use)
#   -j N, --jobs N       parallel compile jobs (default: every core, as scripts/bench.sh)
#   --alpha P            significance level of compare.py's U test (default 0.05)
#   --benchmark_*=...    and whatever follows --, go to both programs unchanged
#
# What it does. The tree's benchmarks build where scripts/bench.sh builds them (build-bench/,
# Release, same configuration). The other commit is checked out in a git worktree of its own,
# build-bench/other/source, and built with that commit's own CMake files in build-bench/other/build,
# Release with the tree's compiler and flags; the working tree is never touched. The folder is
# kept, so the next comparison checks out and recompiles only what differs. Then the two programs
# run alternately, the other commit first in odd rounds and the tree first in even ones, each
# pinned to the same cores, each benchmark repeated; the JSON of every run and the build logs are
# kept in build-bench/other/results/<date-time>/.
#
# How to read it.
# - compare.py's table (Google Benchmark's tool) pools the repetitions of all rounds for each
#   side. Times are in microseconds, whatever unit the benchmark reports in. For each benchmark
#   the rows _mean, _median and _stddev compare the pooled figures: Time and CPU are the relative
#   change (new - old) / old, so +0.7300 is 73 % slower than the other commit and -0.2000 a fifth
#   faster; Time Old/New and CPU Old/New are the figures themselves (old = the other commit,
#   new = this tree). The _pvalue row is a two-sided Mann-Whitney U test over the pooled
#   repetitions (wall time, then CPU time): below alpha the two differ beyond the noise of this
#   run; above it the run shows no difference, whatever the change column says.
#   OVERALL_GEOMEAN is the geometric mean over every benchmark both sides ran.
# - The second table is the one to quote: for each benchmark the median of each run's
#   repetitions (wall time), and of the rounds' medians the least, for both sides, and the ratio
#   tree / other (1.25 = a quarter slower, 0.80 = a fifth faster). Other work on the machine only
#   ever adds time, so the least median is the figure least disturbed by it. "spread" is how far
#   the largest round median lies above the least; a ratio nearer 1 than the spreads is noise.
#   A benchmark only one side has is listed with "-" on the other.
# The machine's load average is printed before and after: on a busy machine take more rounds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd -P)

usage() { sed -n '2,/^# What it does/p' "$0" | sed '$d; s/^# \{0,1\}//'; }
die() { echo "bench_compare: $*" >&2; exit 1; }

commit=""
filter=""
have_filter=0
rounds=4
repetitions=5
cores=""
jobs=$(nproc)
alpha=0.05
flags=()
value() { [ $# -ge 2 ] || die "$1 wants a value"; echo "$2"; }
while [ $# -gt 0 ]; do
  case $1 in
    -h|--help) usage; exit 0 ;;
    --rounds) rounds=$(value "$@"); shift ;;
    --rounds=*) rounds=${1#*=} ;;
    --repetitions) repetitions=$(value "$@"); shift ;;
    --repetitions=*) repetitions=${1#*=} ;;
    --cores) cores=$(value "$@"); shift ;;
    --cores=*) cores=${1#*=} ;;
    -j|--jobs) jobs=$(value "$@"); shift ;;
    -j*) jobs=${1#-j} ;;
    --jobs=*) jobs=${1#*=} ;;
    --alpha) alpha=$(value "$@"); shift ;;
    --alpha=*) alpha=${1#*=} ;;
    --benchmark_filter=*) filter=${1#*=}; have_filter=1 ;;
    --benchmark_repetitions=*) repetitions=${1#*=} ;;
    --benchmark_out=*|--benchmark_out_format=*) die "$1: the script writes each run's JSON itself" ;;
    --benchmark_*) flags+=("$1") ;;
    --) shift; flags+=("$@"); break ;;
    -*) die "unknown option $1 (--help lists them)" ;;
    *)
      if [ -z "$commit" ]; then commit=$1
      elif [ $have_filter -eq 0 ]; then filter=$1; have_filter=1
      else die "one commit and one filter at most; '$1' is one too many"
      fi ;;
  esac
  shift
done
[ -n "$commit" ] || { usage >&2; exit 1; }
for n in "$rounds" "$repetitions" "$jobs"; do
  [[ $n =~ ^[1-9][0-9]*$ ]] || die "'$n' is not a positive count"
done

# The build's packages, and Google Benchmark's compare.py with the SciPy its U test needs.
"$top/scripts/deps.sh" libbenchmark-tools python3-scipy
compare_py=/usr/share/benchmark/compare.py
[ -f "$compare_py" ] || die "$compare_py is missing (package libbenchmark-tools)"

if [ -z "$cores" ]; then
  cores=$(python3 -c 'import os; print(",".join(str(c) for c in sorted(os.sched_getaffinity(0))[:2]))')
fi
taskset -c "$cores" true 2>/dev/null || die "cannot pin to cores '$cores'"

sha=$(git -C "$top" rev-parse --verify --quiet "$commit^{commit}") ||
  die "no commit '$commit' in $top (a shallow clone may need git fetch --unshallow)"
other_label=$(git -C "$top" rev-parse --short "$sha")
tree_label="tree $(git -C "$top" rev-parse --short HEAD)"
if [ -n "$(git -C "$top" status --porcelain --untracked-files=no)" ]; then
  tree_label="$tree_label+changes"
fi

build="$top/build-bench"
other="$build/other"
source="$other/source"
results="$other/results/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$results"

# The other commit's sources: a worktree of this repository, detached at the commit. A folder
# there that is not that worktree (a copy, or left after its registration was pruned) is made anew.
git -C "$top" worktree prune
if [ -d "$source" ] && [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
  git -C "$source" checkout --quiet --force --detach "$sha"
  git -C "$source" clean --quiet -fd
else
  rm -rf "$source"
  git -C "$top" worktree add --quiet --detach "$source" "$sha"
fi

# Both Release, configured as scripts/bench.sh configures; the other build takes the tree's
# compiler and flags, and the two caches are checked to agree.
configure() {  # <source> <build> [cmake arguments...]
  local s=$1 b=$2; shift 2
  cmake -S "$s" -B "$b" -DCMAKE_BUILD_TYPE=Release -DRALVIK_TESTS=OFF -DRALVIK_BENCH=ON "$@"
}
cached() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }
compile() {  # <label> <source> <build> <log> [cmake arguments...]
  local label=$1 s=$2 b=$3 log=$4; shift 4
  local start=$SECONDS
  echo "Building $label's benchmarks in ${b#"$top"/} (log: $log)"
  if ! { configure "$s" "$b" "$@" && cmake --build "$b" -j "$jobs" --target ralvik_bench; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    die "the build of $label failed (whole log: $log)"
  fi
  local warnings
  warnings=$(grep -c -E '(^|: )warning: ' "$log" || true)
  echo "  built in $((SECONDS - start)) s, $warnings compiler warning(s)"
  if [ "$warnings" -gt 0 ]; then grep -E '(^|: )warning: ' "$log" | sed 's/^/  /' | head -n 20; fi
}
compile "$tree_label" "$top" "$build" "$results/build-tree.log"
other_cmake=()
[ -f "$other/build/CMakeCache.txt" ] || other_cmake+=("-DCMAKE_CXX_COMPILER=$(cached "$build" CMAKE_CXX_COMPILER)")
for v in CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELEASE CMAKE_EXE_LINKER_FLAGS; do
  other_cmake+=("-D$v=$(cached "$build" "$v")")
done
compile "$other_label" "$source" "$other/build" "$results/build-$other_label.log" "${other_cmake[@]}"
for v in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELEASE CMAKE_EXE_LINKER_FLAGS; do
  [ "$(cached "$build" "$v")" = "$(cached "$other/build" "$v")" ] ||
    die "$v differs between the two builds; delete $other/build and run again"
done

# Alternate runs on the same cores.
benchmark_args=("--benchmark_repetitions=$repetitions" --benchmark_display_aggregates_only=true
                --benchmark_out_format=json)
[ -n "$filter" ] && benchmark_args+=("--benchmark_filter=$filter")
benchmark_args+=("${flags[@]}")
run() {  # <side> <build> <round>
  local out="$results/$1-$3.json" start=$SECONDS
  (cd "$2" && QT_QPA_PLATFORM=offscreen taskset -c "$cores" ./bench/ralvik_bench \
      "${benchmark_args[@]}" "--benchmark_out=$out") >>"$results/runs.log" 2>&1 ||
    { tail -n 20 "$results/runs.log" >&2; die "the $1 program failed in round $3 (log: $results/runs.log)"; }
  printf ' %s %d s' "$1" $((SECONDS - start))
}
echo "Load average before the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Running $rounds rounds on cores $cores, $repetitions repetitions a benchmark${filter:+, filter '$filter'}"
for ((r = 1; r <= rounds; r++)); do
  printf 'round %d/%d:' "$r" "$rounds"
  if ((r % 2)); then
    run other "$other/build" "$r"; run tree "$build" "$r"
  else
    run tree "$build" "$r"; run other "$other/build" "$r"
  fi
  echo
done
echo "Load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

python3 - "$results" "$rounds" "$other_label" "$tree_label" "$compare_py" "$alpha" <<'PY'
import json, math, os, statistics, subprocess, sys

results, rounds, other_label, tree_label, compare_py, alpha = sys.argv[1:]
rounds = int(rounds)
to_us = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load(side):
    """Each round's repetitions by benchmark name, in microseconds, in the order they ran."""
    per_round, order, first = [], [], {}
    for r in range(1, rounds + 1):
        with open(os.path.join(results, f"{side}-{r}.json")) as f:
            data = json.load(f)
        runs = {}
        for b in data["benchmarks"]:
            if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred") or b.get("skipped"):
                continue
            name, scale = b["name"], to_us[b.get("time_unit", "ns")]
            runs.setdefault(name, []).append((b["real_time"] * scale, b["cpu_time"] * scale, b["iterations"]))
            if name not in first:
                first[name] = b
                order.append(name)
        per_round.append(runs)
    return per_round, order, first, data["context"]


def pooled(per_round, order, first, context):
    """All rounds' repetitions as one run, with the aggregates the library would give them."""
    out = []
    for name in order:
        samples = [s for runs in per_round for s in runs.get(name, [])]
        base = {k: first[name][k] for k in ("family_index", "per_family_instance_index", "run_name",
                                            "threads") if k in first[name]}
        base.update(time_unit="us", repetitions=len(samples))
        for i, (real, cpu, iterations) in enumerate(samples):
            out.append(dict(base, name=name, run_type="iteration", repetition_index=i,
                            iterations=iterations, real_time=real, cpu_time=cpu))
        for agg, f in (("mean", statistics.mean), ("median", statistics.median),
                       ("stddev", lambda v: statistics.stdev(v) if len(v) > 1 else 0.0)):
            out.append(dict(base, name=f"{name}_{agg}", run_type="aggregate", aggregate_name=agg,
                            aggregate_unit="time", iterations=len(samples),
                            real_time=f([s[0] for s in samples]), cpu_time=f([s[1] for s in samples])))
    return {"context": context, "benchmarks": out}


sides = {}
for side in ("other", "tree"):
    per_round, order, first, context = load(side)
    sides[side] = (per_round, order)
    with open(os.path.join(results, f"pooled-{side}.json"), "w") as f:
        json.dump(pooled(per_round, order, first, context), f, indent=1)

print(f"compare.py: old = {other_label}, new = {tree_label}; all rounds pooled, times in microseconds")
sys.stdout.flush()
subprocess.run([sys.executable, compare_py, "-a", "--no-color", "--alpha", alpha, "benchmarks",
                os.path.join(results, "pooled-other.json"), os.path.join(results, "pooled-tree.json")],
               check=True)


def least_median(side, name):
    medians = [statistics.median(s[0] for s in runs[name]) for runs in sides[side][0] if name in runs]
    return (min(medians), max(medians) / min(medians) - 1) if medians else None


def show(us):
    if us >= 1e3:
        return f"{us / 1e3:.3g} ms" if us < 1e5 else f"{us / 1e3:.0f} ms"
    return f"{us:.3g} us" if us >= 1 else f"{us * 1e3:.3g} ns"


names = sides["other"][1] + [n for n in sides["tree"][1] if n not in sides["other"][1]]
width = max([len(n) for n in names] + [len("Benchmark")])
o, t = other_label, tree_label.split()[1] if " " in tree_label else tree_label
print()
print(f"Least median of {rounds} rounds, wall time (each round the median of its repetitions):")
header = (f"{'Benchmark':<{width}}  {o:>12}  {'tree ' + t:>12}  {'tree/' + o:>11}"
          f"  {'spread ' + o:>14}  {'spread tree':>11}")
print(header)
print("-" * len(header))
ratios = []
for name in names:
    a, b = least_median("other", name), least_median("tree", name)
    ratio = b[0] / a[0] if a and b else None
    if ratio:
        ratios.append(ratio)
    print(f"{name:<{width}}  {show(a[0]) if a else '-':>12}  {show(b[0]) if b else '-':>12}"
          f"  {f'{ratio:.3f}' if ratio else '-':>11}  {f'{a[1]:.1%}' if a else '-':>14}"
          f"  {f'{b[1]:.1%}' if b else '-':>11}")
if ratios:
    geomean = math.exp(sum(math.log(r) for r in ratios) / len(ratios))
    print(f"{'geometric mean of the ratios':<{width}}  {'':>12}  {'':>12}  {geomean:>11.3f}")
PY
echo
echo "Runs and logs: $results"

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
#   --rounds N           rounds, each runs every benchmark once in both programs (default 4)
#   --repetitions N      repetitions of a benchmark in each run (default 5)
#   --cores LIST         the cores both programs are pinned to, as taskset -c takes them
#                        (default the first two cores this script may use)
#   -j N, --jobs N       parallel compile jobs (default: every core, as scripts/bench.sh)
#   --whole              each run runs every benchmark of the filter in one process, as
#                        scripts/bench.sh does, rather than one benchmark a process (below)
#   --alpha P            significance level of compare.py's U test (default 0.05)
#   --report FOLDER      only print the tables again, from an earlier run's results folder
#   --benchmark_*=...    and whatever follows --, go to both programs unchanged
#
# What it does. The tree's benchmarks build where scripts/bench.sh builds them (build-bench/,
# Release, the same configuration). The other commit is checked out in a git worktree of its own,
# build-bench/other/source, and built with that commit's own CMake files in build-bench/other/build,
# Release with the tree's compiler and flags; the working tree is never touched. The folder is
# kept, so the next comparison checks out and recompiles only what differs. Then the two programs
# run alternately, pinned to the same cores (taskset): in each round every benchmark runs in the
# other commit's program and at once in the tree's (the other commit first in odd rounds, the
# tree first in even ones), each run a process of its own with --benchmark_repetitions. The two
# runs of a pair lie seconds apart, so what the rest of the machine is doing weighs on both alike,
# and a benchmark's figure does not depend on which others the filter picked (with --whole the
# two runs of a round lie as far apart as the whole list takes, and each benchmark runs after
# those before it in the same process). The JSON of every run and the build logs are kept in
# build-bench/other/results/<date-time>/. Removing build-bench/ removes it all; git forgets the
# worktree at the next run (git worktree prune).
#
# How to read it.
# - compare.py's table (Google Benchmark's tool) pools the repetitions of all rounds for each
#   side. Times are in microseconds, whatever unit the benchmark reports in. For each benchmark
#   the _pvalue row is a two-sided Mann-Whitney U test over the pooled repetitions (wall time,
#   then CPU time): below alpha the two sides differ beyond the noise of this run; above it the
#   run shows no difference, whatever the other rows say. The rows _mean, _median and _stddev
#   compare the pooled figures: Time and CPU are the relative change (new - old) / old, so
#   +0.7300 is 73 % slower than the other commit and -0.2000 a fifth faster; Time Old/New and
#   CPU Old/New are the figures themselves (old = the other commit, new = this tree).
#   OVERALL_GEOMEAN is the geometric mean over every benchmark both sides ran.
# - The second table is the one to quote: for each benchmark the median of each run's
#   repetitions (wall time), the least of the rounds' medians for both sides, and their ratio
#   tree / other (1.25 = a quarter slower, 0.80 = a fifth faster). Other work on the machine only
#   ever adds time, so the least median is the figure least disturbed by it. "rounds ratios" is
#   the range of the ratio of the two medians within each round: where it holds 1 the run has
#   not shown a difference. The verdict calls the tree "slower" or "faster" only where both
#   tests agree: the U test over the pooled repetitions (wall time) falls below alpha, and the
#   range lies wholly above 1 (slower) or wholly below it (faster); everything else, rounds that
#   agree without the U test or the U test without the rounds, is "no clear difference". A
#   benchmark only one side has is listed with "-" on the other, without a verdict.
# The machine's load average is printed before and after the runs: a busy machine widens the
# ranges and wants more rounds (or quieter cores, --cores).
# A benchmark that allocates and frees large tables on every iteration (a take-off that reads
# and writes its files) can settle from one process to the next in either of two modes, on both
# sides alike: glibc hands big blocks back to the system and maps them again, a page fault for
# every page, or keeps them. Its rounds then swing by up to twice, and a few unlucky rounds make
# a verdict. To compare the work itself, fix the heap's thresholds for both programs:
#   GLIBC_TUNABLES=glibc.malloc.mmap_threshold=67108864:glibc.malloc.trim_threshold=268435456 \
#     scripts/bench_compare.sh <commit> ...
# (the setting is printed with the load average, and kept in the results folder's runs.log).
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
report=""
whole=0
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
    --whole) whole=1 ;;
    --report) report=$(value "$@"); shift ;;
    --report=*) report=${1#*=} ;;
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
[ -n "$commit" ] || [ -n "$report" ] || { usage >&2; exit 1; }
for n in "$rounds" "$repetitions" "$jobs"; do
  [[ $n =~ ^[1-9][0-9]*$ ]] || die "'$n' is not a positive count"
done

# The build's packages, and Google Benchmark's compare.py with the SciPy its U test needs. Both
# are Debian's, so they run with Debian's own interpreter, whatever python3 comes first on PATH.
"$top/scripts/deps.sh" libbenchmark-tools python3-scipy
compare_py=/usr/share/benchmark/compare.py
python=/usr/bin/python3
[ -f "$compare_py" ] || die "$compare_py is missing (package libbenchmark-tools)"

# The two tables, from a results folder: each run's JSON and the labels of the two sides.
tables() {
  "$python" - "$1" "$compare_py" "$alpha" <<'PY'
import glob, json, math, os, statistics, subprocess, sys

results, compare_py, alpha = sys.argv[1:]
with open(os.path.join(results, "labels")) as f:
    rounds, other_label, tree_label = f.read().splitlines()[:3]
rounds = int(rounds)
to_us = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
with open(os.path.join(results, "benchmarks")) as f:
    names = f.read().splitlines()


def load(side):
    """Each round's repetitions by benchmark name, in microseconds."""
    per_round, first, context = [], {}, {}
    for r in range(1, rounds + 1):
        runs, folder = {}, os.path.join(results, "runs", str(r))
        for file in sorted(glob.glob(os.path.join(folder, f"{side}-*.json"))):
            with open(file) as f:
                data = json.load(f)
            context = data["context"]
            for b in data["benchmarks"]:
                if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred") or b.get("skipped"):
                    continue
                name, scale = b["name"], to_us[b.get("time_unit", "ns")]
                runs.setdefault(name, []).append((b["real_time"] * scale, b["cpu_time"] * scale, b["iterations"]))
                first.setdefault(name, b)
        per_round.append(runs)
    return per_round, [n for n in names if n in first], first, context


def pooled(per_round, order, first, context):
    """All rounds' repetitions as one run, with the aggregates the library would give them."""
    out = []
    for name in order:
        samples = [s for runs in per_round for s in runs.get(name, [])]
        # Numbered in the order of the list: each program ran one benchmark at a time, so the
        # numbers in its output say nothing of the order compare.py should print them in.
        base = dict(family_index=order.index(name), per_family_instance_index=0, run_name=name,
                    threads=first[name].get("threads", 1), time_unit="us", repetitions=len(samples))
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


def pooled_wall(side, name):
    """Every round's repetitions of one benchmark (wall time)."""
    return [s[0] for runs in sides[side][0] for s in runs.get(name, [])]


def verdict(old, new, paired):
    """Slower or faster only where the U test over the pooled repetitions and every round agree."""
    if len(old) < 2 or len(new) < 2 or not paired:
        return "-"
    if min(old) == max(old) == min(new) == max(new):
        return "no clear difference"
    from scipy.stats import mannwhitneyu
    if mannwhitneyu(old, new, alternative="two-sided").pvalue >= float(alpha):
        return "no clear difference"
    if min(paired) > 1:
        return "slower"
    if max(paired) < 1:
        return "faster"
    return "no clear difference"


def medians(side, name):
    """The median of each round's repetitions (wall time), None for a round without them."""
    return [statistics.median(s[0] for s in runs[name]) if name in runs else None
            for runs in sides[side][0]]


def show(us):
    value, unit = ((us / 1e6, "s") if us >= 1e6 else (us / 1e3, "ms") if us >= 1e3 else
                   (us, "us") if us >= 1 else (us * 1e3, "ns"))
    return f"{value:#.3g}".rstrip(".") + " " + unit


width = max([len(n) for n in names] + [len("geometric mean of the ratios")])
o, t = other_label, tree_label
wo, wt = max(len(o), 10), max(len(t), 10)
print()
print(f"Least median of {rounds} rounds, wall time (each round the median of its repetitions):")
header = f"{'Benchmark':<{width}}  {o:>{wo}}  {t:>{wt}}  {'ratio':>7}  {'rounds ratios':>13}  verdict"
print(header)
print("-" * len(header))
ratios = []
for name in names:
    a, b = medians("other", name), medians("tree", name)
    least_a = min((m for m in a if m), default=None)
    least_b = min((m for m in b if m), default=None)
    ratio = least_b / least_a if least_a and least_b else None
    paired = [y / x for x, y in zip(a, b) if x and y]
    if ratio:
        ratios.append(ratio)
    spread = f"{min(paired):.2f}-{max(paired):.2f}" if paired else "-"
    said = verdict(pooled_wall("other", name), pooled_wall("tree", name), paired)
    print(f"{name:<{width}}  {show(least_a) if least_a else '-':>{wo}}  {show(least_b) if least_b else '-':>{wt}}"
          f"  {f'{ratio:.3f}' if ratio else '-':>7}  {spread:>13}  {said}")
if ratios:
    geomean = math.exp(sum(math.log(r) for r in ratios) / len(ratios))
    print(f"{'geometric mean of the ratios':<{width}}  {'':>{wo}}  {'':>{wt}}  {geomean:>7.3f}")
PY
  echo
  echo "Runs and logs: $1"
}
if [ -n "$report" ]; then
  [ -f "$report/labels" ] || die "$report is not a results folder of this script"
  tables "$(cd "$report" && pwd -P)"
  exit 0
fi

if [ -z "$cores" ]; then
  cores=$("$python" -c 'import os; print(",".join(str(c) for c in sorted(os.sched_getaffinity(0))[:2]))')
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
printf '%s\n' "$rounds" "$other_label" "$tree_label" >"$results/labels"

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

# The benchmarks the filter picks, in either program.
list() {  # <build>
  (cd "$1" && QT_QPA_PLATFORM=offscreen ./bench/ralvik_bench --benchmark_list_tests=true \
      ${filter:+"--benchmark_filter=$filter"} 2>/dev/null)
}
list "$build" >"$results/benchmarks-tree"
list "$other/build" >"$results/benchmarks-other"
cat "$results/benchmarks-tree" "$results/benchmarks-other" | awk 'NF && !seen[$0]++' >"$results/benchmarks"
count=$(wc -l <"$results/benchmarks")
[ "$count" -gt 0 ] || die "no benchmark matches '$filter' in either program"

failures=0
run() {  # <side> <round> <index> [filter]: one run of one program, its JSON in runs/<round>/
  local dir out="$results/runs/$2/$1-$3.json"
  if [ "$1" = other ]; then dir="$other/build"; else dir="$build"; fi
  (cd "$dir" && QT_QPA_PLATFORM=offscreen taskset -c "$cores" ./bench/ralvik_bench \
      ${4:+"--benchmark_filter=$4"} "--benchmark_repetitions=$repetitions" \
      --benchmark_display_aggregates_only=true --benchmark_out_format=json "--benchmark_out=$out" \
      "${flags[@]}") </dev/null >>"$results/runs.log" 2>&1 || {
    echo "  the $1 program failed in round $2${4:+ on '$4'} (log: $results/runs.log)" >&2
    rm -f "$out"
    failures=$((failures + 1))
  }
}
echo "Load average before the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
[ -z "${GLIBC_TUNABLES:-}" ] || echo "GLIBC_TUNABLES=$GLIBC_TUNABLES (both programs)" | tee -a "$results/runs.log"
echo "Running $count benchmarks$([ $whole -eq 1 ] && echo ' (the whole list in each run)'), $rounds rounds" \
     "on cores $cores, $repetitions repetitions each${filter:+, filter '$filter'}"
for ((r = 1; r <= rounds; r++)); do
  mkdir -p "$results/runs/$r"
  if ((r % 2)); then order=(other tree); else order=(tree other); fi
  printf 'round %d/%d, %s first:' "$r" "$rounds" "$([ "${order[0]}" = other ] && echo "$other_label" || echo tree)"
  start=$SECONDS
  if [ $whole -eq 1 ]; then
    for side in "${order[@]}"; do run "$side" "$r" 0 "$filter"; done
  else
    i=0
    while IFS= read -r name; do
      i=$((i + 1))
      # The name as a regular expression that matches it alone.
      only="^$(printf '%s' "$name" | sed 's/[][\\.*^$(){}?+|]/\\&/g')\$"
      for side in "${order[@]}"; do
        if grep -qxF -- "$name" "$results/benchmarks-$side"; then run "$side" "$r" "$i" "$only"; fi
      done
    done <"$results/benchmarks"
  fi
  echo " $((SECONDS - start)) s"
done
echo "Load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$failures" -eq 0 ] || echo "$failures run(s) failed; their benchmarks count with the rounds that ran" >&2
echo

tables "$results"

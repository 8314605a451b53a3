# What the tests of whole programs share. Each takes the folder of the programs as its argument.
set -euo pipefail
PATH=$1:$PATH
scratch=$(mktemp -d)

clean_up() {
    jobs -p | xargs -r kill 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*"
    tail -v -n 20 "$scratch"/*.log
    exit 1
}

# Runs each named function as one case.
run_cases() {
    for name; do
        echo "$name"
        "$name"
    done
}

# eventually COMMAND...: repeats the command until it succeeds. The limit is far beyond what a busy machine needs.
eventually() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.2
    done
}

# expect_refusal STATUS TEXT COMMAND...: the command ends with that status, having printed one line that holds the text.
expect_refusal() {
    local expected=$1 text=$2 status=0 log=$scratch/refusal.log
    shift 2
    timeout 120 "$@" </dev/null >/dev/null 2>"$log" || status=$?
    ((status == expected)) || fail "'$*' ended with status $status, not $expected"
    (($(wc -l <"$log") == 1)) || fail "'$*' did not print exactly one line"
    grep -qF -- "$text" "$log" || fail "'$*' did not mention '$text'"
}

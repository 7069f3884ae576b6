#!/usr/bin/env bash
# Reads the GoogleTest results (XML) in the given folders and prints how many
# cases ran, failed, were skipped or disabled, then every skipped or disabled
# case by name with its reason, so that a green run never hides one.
# Fails when a case failed.
set -euo pipefail
files=()
for dir in "$@"; do
    [ -d "$dir" ] && while IFS= read -r f; do files+=("$f"); done < <(find "$dir" -name '*.xml' | sort)
done
echo
if ((${#files[@]} == 0)); then
    echo "No test results in $*"
    exit 1
fi
awk '
function attr(line, name,   m) {
    if (match(line, " " name "=\"[^\"]*\"")) {
        m = substr(line, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
        return m
    }
    return ""
}
function unescape(s) {
    gsub(/&#x0A;/, " ", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
    gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&amp;/, "\\&", s)
    return s
}
/<testcase / {
    name = attr($0, "classname") "." attr($0, "name")
    cases++
    if (attr($0, "status") == "notrun") { disabled++; notes[++n] = "  disabled  " name }
    else if (attr($0, "result") == "skipped") { skipped++; pending = name }
    next
}
/<skipped / && pending != "" {
    reason = unescape(attr($0, "message"))
    sub(/^[^ ]*:[0-9]+ /, "", reason)  # the file and line of the skip
    if (reason == "" || reason ~ /:[0-9]+$/) reason = "(no reason given)"
    notes[++n] = "  skipped   " pending ": " reason
    pending = ""
    next
}
/<failure / && name != failed { failures++; failed = name }
END {
    printf "%d test cases ran: %d failed, %d skipped, %d disabled (%d result files)\n",
        cases - disabled, failures, skipped, disabled, ARGC - 1
    for (i = 1; i <= n; i++) print notes[i]
    exit failures > 0
}' "${files[@]}"

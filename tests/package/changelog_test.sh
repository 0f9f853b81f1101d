#!/usr/bin/env bash
# The Debian changelog that the build makes from CHANGELOG.md (cmake/DebianChangelog.cmake):
# its entries against a changelog written by hand, each date with its weekday, and the
# changelogs that must stop the build.
# Usage: changelog_test.sh <source-dir>
set -euo pipefail
source=$1
cases=$(dirname "$0")/changelog
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# make_changelog <CHANGELOG.md> <version>: the changelog in $scratch/changelog, cmake's
# messages in $scratch/messages on one line, as cmake's wrapping of them cannot be foreseen.
make_changelog() {
    local status=0
    rm -f "$scratch/changelog" "$scratch/changelog.date"
    cmake -DMODULE="$source/cmake/DebianChangelog.cmake" -DCHANGELOG="$1" -DVERSION="$2" \
        -DOUTPUT="$scratch/changelog" -P "$cases/make_changelog.cmake" >"$scratch/output" 2>&1 \
        || status=$?
    tr -s ' \n' ' ' <"$scratch/output" >"$scratch/messages"
    return $status
}

# Entries newest first, items wrapped within 78 columns, text kept as it stands.
if make_changelog "$cases/two_releases.md" 1.1.0; then
    diff -u "$cases/two_releases.changelog" "$scratch/changelog" || fail "two releases"
    [ "$(cat "$scratch/changelog.date")" = 2027-03-01 ] || fail "newest date $(cat "$scratch/changelog.date")"
    versions=$(dpkg-parsechangelog -l "$scratch/changelog" --all --format rfc822 \
        | sed -n 's/^Version: //p' | tr '\n' ' ')
    [ "$versions" = "1.1.0 1.0.0 " ] || fail "dpkg-parsechangelog reads the versions $versions"
else
    fail "two releases refused: $(cat "$scratch/messages")"
fi

# Each date in the trailer as RFC 2822 writes it, a day of every month and the leap days of
# the Gregorian calendar; the weekdays are the calendar's.
while read -r day expected; do
    printf '## 1.0.0 - %s\n\n- A change.\n' "$day" >"$scratch/dated.md"
    if ! make_changelog "$scratch/dated.md" 1.0.0; then
        fail "$day refused: $(cat "$scratch/messages")"
    elif ! grep -qx " -- Tester <tester@example.invalid>  $expected 00:00:00 +0000" "$scratch/changelog"; then
        fail "$day is dated: $(tail -n 1 "$scratch/changelog")"
    fi
done <<'EOF'
1970-01-01 Thu, 01 Jan 1970
1999-12-31 Fri, 31 Dec 1999
2000-02-29 Tue, 29 Feb 2000
2023-01-31 Tue, 31 Jan 2023
2024-02-29 Thu, 29 Feb 2024
2026-12-16 Wed, 16 Dec 2026
2025-04-14 Mon, 14 Apr 2025
2025-05-15 Thu, 15 May 2025
2025-06-16 Mon, 16 Jun 2025
2025-07-17 Thu, 17 Jul 2025
2025-08-18 Mon, 18 Aug 2025
2025-09-19 Fri, 19 Sep 2025
2025-10-20 Mon, 20 Oct 2025
2025-11-21 Fri, 21 Nov 2025
2100-03-01 Mon, 01 Mar 2100
EOF

# Changelogs that stop the build, each with a message that says why; nothing is written.
while IFS='|' read -r name markdown message; do
    printf '%b' "$markdown" >"$scratch/refused.md"
    if make_changelog "$scratch/refused.md" 1.0.0; then
        fail "$name: accepted"
    elif ! grep -qF "$message" "$scratch/messages"; then
        fail "$name: the message is $(cat "$scratch/messages")"
    elif [ -e "$scratch/changelog" ]; then
        fail "$name: a changelog was written"
    fi
done <<'EOF'
newest release not the version|## 1.0.1 - 2027-01-01\n\n- Later.\n\n## 1.0.0 - 2026-12-16\n\n- First.\n|the newest release is 1.0.1, but the project's VERSION is 1.0.0
no release|# Changelog\n\n- An item before any release.\n|lists no release
release without items|## 1.0.0 - 2026-12-16\n\n|release 1.0.0 lists no changes
older release without items|## 1.0.0 - 2026-12-16\n\n- First.\n\n## 0.9.0 - 2026-01-01\n|release 0.9.0 lists no changes
heading without its date|## 1.0.0\n\n- First.\n|CHANGELOG.md:1: a release heading is
heading of another form|## [1.0.0] - 2026-12-16\n\n- First.\n|CHANGELOG.md:1: a release heading is
paragraph in a release|## 1.0.0 - 2026-12-16\n\nSome words.\n- First.\n|CHANGELOG.md:3: a release holds only items
continuation without an item|## 1.0.0 - 2026-12-16\n\n  continued\n|CHANGELOG.md:3: a release holds only items
subheading in a release|## 1.0.0 - 2026-12-16\n\n### Added\n- First.\n|CHANGELOG.md:3: a release heading is
29 February of a common year|## 1.0.0 - 2023-02-29\n\n- First.\n|2023-02-29 is no day of its month
29 February of 1900|## 1.0.0 - 1900-02-29\n\n- First.\n|1900-02-29 is no day of its month
31 April|## 1.0.0 - 2026-04-31\n\n- First.\n|2026-04-31 is no day of its month
day 0|## 1.0.0 - 2026-04-00\n\n- First.\n|2026-04-00 is no day of its month
month 13|## 1.0.0 - 2026-13-01\n\n- First.\n|2026-13-01 has no month 13
EOF

[ "$failures" -eq 0 ] || exit 1
echo "changelog: entries, dates and refusals checked"

#!/usr/bin/env bash
# A submission run over 200 HTTP sites on loopback, side by side with one curl process sending
# the same 200 requests to the same sites. Prints both wall times, their ratio, the processor
# time each took (user + system: on a machine with few cores the run's processor time bounds
# its wall time) and the run's peak memory; with REPEAT above 1, the medians of that many
# rounds (curl, then the run, on the same data home as it was before the round). Not a test:
# run it by hand on a quiet machine.
#   bench/run_200_sites.sh [BUILD_DIR [JOBS [DELAY [CURL_AT_ONCE [REPEAT]]]]]
# BUILD_DIR: default build; JOBS: the run's sites at once (submit --jobs, default 1); DELAY:
# seconds each site waits before it answers (default 0); CURL_AT_ONCE: curl's transfers at
# once (--parallel --parallel-immediate --parallel-max; default 1, one after another); REPEAT:
# rounds (default 1). NO_HISTORY=1: the data home's run history cannot be opened (a folder
# stands in its place), so the run keeps none: the run's cost without it.
# The sites are one listener of bench/http_sites.py: sites on the network cost the posting
# machine nothing, so they take as little of this machine's processor as they can. The data
# home is one the program has used before: a preview of the same run (its first start
# installs the shipped files, its first run writes the Simtel password into the engines).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-1}
delay=${3:-0}
curl_at_once=${4:-1}
repeat=${5:-1}
cli=$build/tavrisk-cli
sites=${SITES:-200}
work=$(mktemp -d "${TMPDIR:-/tmp}/run200.XXXXXX")
trap 'kill "$recorder_pid" 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

# The sites: one loopback listener answering each request after the delay.
coproc RECORDER { exec /usr/bin/python3 bench/http_sites.py --delay "$delay"; }
recorder_pid=$RECORDER_PID
read -r port <&"${RECORDER[0]}"
url="http://127.0.0.1:$port/submit"

# A data home with one application and 200 sites that take an HTTP form post.
home=$work/home
mkdir -p "$home"/{companies,data,sites,files}
printf 'Acme\r\n' >"$home/companies/companies.dat"
printf '[COMPANY]\r\nCONAME=Acme\r\n' >"$home/companies/Acme.dat"
printf 'PK' >"$home/files/tool.zip"
printf 'Bench App\r\n' >"$home/data/Applications.dat"
printf '[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n8CHAR=bench\r\nPLATFORM=Windows 95/98\r\nDSTATUS=Author\r\nSTATUS=Shareware\r\nPATH=%s\r\n' \
  "$home/files/tool.zip" >"$home/data/Bench App.dat"
printf '[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n' >"$home/settings.dat"
: >"$home/sites/Sites.dat"
script=$'name=%APPNAME%\r\nversion=1.0\r\ncompany=%COMPNAME%\r\n'
for i in $(seq -w 1 $sites); do
  printf 'Site %s\r\n' "$i" >>"$home/sites/Sites.dat"
  printf '[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n' "$url" >"$home/sites/Site $i.ini"
  printf '%s' "$script" >"$home/sites/Site $i HTTP_NEW.scp"
done

"$cli" --home "$home" submit --app "Bench App" --yes --dry-run --jobs "$jobs" >/dev/null 2>&1
if [ -n "${NO_HISTORY:-}" ]; then
  rm -f "$home"/history.sqlite*
  mkdir "$home/history.sqlite"
fi
cp -a "$home" "$work/home.before"

# curl: the same 200 POSTs (the same body the run sends) from one process.
config=$work/curl.cfg
: >"$config"
for i in $(seq 1 $sites); do
  printf 'url = "%s"\noutput = "/dev/null"\n' "$url" >>"$config"
done
body=$'name=Bench+App\r\nversion=1.0\r\ncompany=Acme\r\n'

now() { date +%s.%N; }
parallel=()
if [ "$curl_at_once" -gt 1 ]; then
  parallel=(--parallel --parallel-immediate --parallel-max "$curl_at_once")
fi
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
: >"$work/rounds"
for round in $(seq 1 "$repeat"); do
  rm -rf "$home"
  cp -a "$work/home.before" "$home"
  start=$(now)
  /usr/bin/time -f '%U %S' -o "$work/curl-cpu" curl -s --no-progress-meter "${parallel[@]}" -K "$config" \
    -H 'Content-Type: application/x-www-form-urlencoded' -H 'Connection: close' \
    --data-binary "$body"
  curl_seconds=$(echo "$(now) - $start" | bc)
  start=$(now)
  /usr/bin/time -f '%M %U %S' -o "$work/peak" "$cli" --home "$home" submit --app "Bench App" \
    --yes --jobs "$jobs" >"$work/run.log" 2>/dev/null || true
  run_seconds=$(echo "$(now) - $start" | bc)
  posted=$(grep -c '^Completed HTTP Post to: ' "$work/run.log" || true)
  read -r curl_user curl_system <"$work/curl-cpu"
  read -r peak run_user run_system <"$work/peak"
  echo "$curl_seconds $(echo "$curl_user + $curl_system" | bc) $run_seconds" \
    "$(echo "$run_user + $run_system" | bc) $peak $posted" >>"$work/rounds"
done

column() { awk -v c="$1" '{print $c}' "$work/rounds" | median; }
curl_seconds=$(column 1)
run_seconds=$(column 3)
printf 'sites posted by the run: %s of %s\n' "$(column 6)" "$sites"
printf 'curl, one process:    %.3f s (processor %.2f s)\n' "$curl_seconds" "$(column 2)"
printf 'tavrisk-cli submit:   %.3f s (processor %.2f s, peak memory %s KiB)\n' "$run_seconds" \
  "$(column 4)" "$(awk '{print $5}' "$work/rounds" | sort -g | tail -1)"
printf 'ratio run / curl:     %.2f' "$(echo "$run_seconds / $curl_seconds" | bc -l)"
if [ "$repeat" -gt 1 ]; then
  printf ' (median of %s rounds; each round: %s)' "$repeat" \
    "$(awk '{printf "%s%.2f", (NR > 1 ? " " : ""), $3 / $1}' "$work/rounds")"
fi
printf '\n'

#!/usr/bin/env bash
# FTP uploads of a 5 MB archive to the loopback FTP server of the tests: a submission run
# over SITES FTP sites (default 20), one at a time, beside curl uploading the same files. Not a
# test.
#   [SITES=N] [PER_UPLOAD=1] bench/ftp_uploads.sh [BUILD_DIR]   (default: build)
# curl is one process for every upload (it logs on once and keeps the connection), or with
# PER_UPLOAD=1 one process per upload, logging on for each as the run does for each site.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli=$build/tavrisk-cli
sites=${SITES:-20}
work=$(mktemp -d "${TMPDIR:-/tmp}/ftp20.XXXXXX")
trap 'kill "$server_pid" 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

mkdir -p "$work/root"
for i in $(seq -w 1 $sites); do mkdir -p "$work/root/run$i" "$work/root/curl$i"; done
coproc SERVER { exec /usr/bin/python3 tests/support/ftp_server.py "$work/root" maker s3cret "$work/ftp.log"; }
server_pid=$SERVER_PID
read -r port <&"${SERVER[0]}"

home=$work/home
mkdir -p "$home"/{companies,data,sites,files,dist}
head -c $((5 * 1024 * 1024)) /dev/urandom >"$home/dist/bench.zip"
printf 'Acme\r\n' >"$home/companies/companies.dat"
printf '[COMPANY]\r\nCONAME=Acme\r\n' >"$home/companies/Acme.dat"
printf 'Bench App\r\n' >"$home/data/Applications.dat"
printf '[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n8CHAR=bench\r\nPLATFORM=Windows 95/98\r\nDSTATUS=Author\r\nSTATUS=Shareware\r\nFILENAME=bench.zip\r\nPATH=%s\r\n' \
  "$home/dist/bench.zip" >"$home/data/Bench App.dat"
printf '[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nFTPPassiveMode=1\r\n' >"$home/settings.dat"
: >"$home/sites/Sites.dat"
for i in $(seq -w 1 $sites); do
  printf 'Site %s\r\n' "$i" >>"$home/sites/Sites.dat"
  printf '[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nFTP_SERVER=127.0.0.1:%s\r\nLOGIN_NAME=maker\r\nLOGIN_PASSWORD=s3cret\r\nREMOTE_PATH=/run%s/\r\n' \
    "$port" "$i" >"$home/sites/Site $i.ini"
done

config=$work/curl.cfg
: >"$config"
for i in $(seq -w 1 $sites); do
  printf 'upload-file = "%s"\nurl = "ftp://127.0.0.1:%s/curl%s/bench.zip"\n' \
    "$home/dist/bench.zip" "$port" "$i" >>"$config"
done

now() { date +%s.%N; }
start=$(now)
if [ -n "${PER_UPLOAD:-}" ]; then
  for i in $(seq -w 1 $sites); do
    curl -s -u maker:s3cret -T "$home/dist/bench.zip" "ftp://127.0.0.1:$port/curl$i/bench.zip"
  done
else
  curl -s -u maker:s3cret -K "$config"
fi
curl_seconds=$(echo "$(now) - $start" | bc)

start=$(now)
/usr/bin/time -f '%M' -o "$work/peak" "$cli" --home "$home" submit --app "Bench App" --yes \
  >"$work/run.log" 2>/dev/null || true
run_seconds=$(echo "$(now) - $start" | bc)

printf 'files uploaded by the run: %s of %s\n' "$(ls "$work"/root/run*/bench.zip | wc -l)" "$sites"
printf 'curl, one process:    %.3f s%s\n' "$curl_seconds" "${PER_UPLOAD:+ (one per upload)}"
printf 'tavrisk-cli submit:   %.3f s (peak memory %s KiB)\n' "$run_seconds" "$(cat "$work/peak")"
printf 'ratio run / curl:     %.2f\n' "$(echo "$run_seconds / $curl_seconds" | bc -l)"

#!/usr/bin/env bash
# 12 uploads over FTP with TLS to Debian's vsftpd on loopback (TLS on every connection, data
# connections that must resume the control connection's session): a submission run over 12
# FTP_TLS sites, one at a time and 8 at once, beside one curl process uploading the same files
# with TLS capped at 1.2 one after another (over one log-on; the run logs on per site, and with
# sites at once still uploads to one FTP server at a time). curl's own --parallel cannot be the
# reference: its parallel connections share TLS sessions, and vsftpd refuses a data connection
# that resumes another control connection's session ("522 ... session reuse required"). Checks
# that every file arrived whole. Not a test: run it by hand on a quiet machine (as root, or as
# a user vsftpd may run as).
#   bench/vsftpd_tls_uploads.sh [BUILD_DIR [SIZE_BYTES [CIPHERS]]]
# BUILD_DIR: default build; SIZE_BYTES: the archive (default 5 MiB); CIPHERS: vsftpd's
# ssl_ciphers (default HIGH; "default" leaves vsftpd's own, which speaks TLS 1.3 only).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
size=${2:-$((5 * 1024 * 1024))}
ciphers=${3:-HIGH}
cli=$build/tavrisk-cli
sites=12
work=$(mktemp -d "${TMPDIR:-/tmp}/vsftpd-tls.XXXXXX")
chmod 755 "$work"
trap 'kill -- -"$server_pid" 2>/dev/null || kill "$server_pid" 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

mkdir -p "$work/ca" "$work/root" "$work/empty"
/usr/bin/python3 tests/support/test_ca.py "$work/ca"
for side in run1 run8 curl1; do
  for i in $(seq -w 1 $sites); do
    mkdir -p "$work/root/$side$i"
    [ "$(id -u)" -eq 0 ] && chown ftp:ftp "$work/root/$side$i"
  done
done
port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
{
  printf 'listen=YES\nlisten_address=127.0.0.1\nlisten_port=%s\nbackground=NO\n' "$port"
  printf 'anonymous_enable=YES\nlocal_enable=NO\nwrite_enable=YES\nanon_upload_enable=YES\n'
  printf 'anon_other_write_enable=YES\nanon_umask=022\nanon_root=%s\nsecure_chroot_dir=%s\n' \
    "$work/root" "$work/empty"
  printf 'vsftpd_log_file=%s\nxferlog_enable=YES\nxferlog_std_format=NO\nseccomp_sandbox=NO\n' \
    "$work/vsftpd.log"
  printf 'ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n'
  printf 'require_ssl_reuse=YES\nrsa_cert_file=%s\nrsa_private_key_file=%s\n' \
    "$work/ca/server.pem" "$work/ca/server.key"
  [ "$ciphers" != default ] && printf 'ssl_ciphers=%s\n' "$ciphers"
  [ "$(id -u)" -ne 0 ] && printf 'run_as_launching_user=YES\n'
} >"$work/vsftpd.conf"
setsid /usr/sbin/vsftpd "$work/vsftpd.conf" &
server_pid=$!
for _ in $(seq 50); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done

home=$work/home
mkdir -p "$home"/{companies,data,sites,files,dist}
head -c "$size" /dev/urandom >"$home/dist/bench.zip"
printf 'Acme\r\n' >"$home/companies/companies.dat"
printf '[COMPANY]\r\nCONAME=Acme\r\n' >"$home/companies/Acme.dat"
printf 'Bench App\r\n' >"$home/data/Applications.dat"
printf '[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n8CHAR=bench\r\nPLATFORM=Windows 95/98\r\nDSTATUS=Author\r\nSTATUS=Shareware\r\nFILENAME=bench.zip\r\nPATH=%s\r\n' \
  "$home/dist/bench.zip" >"$home/data/Bench App.dat"
sites_for() { # the data home's 12 sites uploading into the folders of one side
  : >"$home/sites/Sites.dat"
  for i in $(seq -w 1 $sites); do
    printf 'Site %s\r\n' "$i" >>"$home/sites/Sites.dat"
    printf '[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nFTP_TLS=1\r\nFTP_SERVER=127.0.0.1:%s\r\nLOGIN_NAME=anonymous\r\nLOGIN_PASSWORD=me@example.com\r\nREMOTE_PATH=/%s%s/\r\n' \
      "$port" "$1" "$i" >"$home/sites/Site $i.ini"
  done
  rm -f "$home/data/Bench App_SITES.dat"
  # A data home in use: its first start (installing the shipped files) is not the run's.
  "$cli" --home "$home" submit --app "Bench App" --yes --dry-run >/dev/null 2>&1 || true
}
printf '[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nFTPPassiveMode=1\r\nFTPRetries=0\r\nCAFile=%s\r\n' \
  "$work/ca/ca.pem" >"$home/settings.dat"

now() { date +%s.%N; }
curl_side() { # side, curl's own options
  local side=$1 config=$work/curl-$1.cfg
  shift
  : >"$config"
  for i in $(seq -w 1 $sites); do
    printf 'upload-file = "%s"\nurl = "ftp://127.0.0.1:%s/%s%s/bench.zip"\n' \
      "$home/dist/bench.zip" "$port" "$side" "$i" >>"$config"
  done
  local start
  start=$(now)
  curl --no-progress-meter -S --ssl-reqd --tls-max 1.2 --cacert "$work/ca/ca.pem" -u anonymous:me@example.com \
    "$@" -K "$config"
  echo "$(now) - $start" | bc
}
run_side() { # side, sites at once
  sites_for "$1"
  local start
  start=$(now)
  "$cli" --home "$home" submit --app "Bench App" --yes --jobs "$2" >"$work/run-$1.log" 2>&1 || true
  echo "$(now) - $start" | bc
}
whole() { # how many of a side's files are byte for byte the archive
  local n=0
  for i in $(seq -w 1 $sites); do
    cmp -s "$home/dist/bench.zip" "$work/root/$1$i/bench.zip" && n=$((n + 1))
  done
  echo "$n"
}

curl1=$(curl_side curl1)
run1=$(run_side run1 1)
run8=$(run_side run8 8)
if [ -n "${STRACE:-}" ]; then
  sites_for run8
  strace -f -tt -e trace=poll,ppoll,shutdown,connect,recvfrom,sendto,read,write -o "$STRACE" \
    "$cli" --home "$home" submit --app "Bench App" --yes --jobs 1 >/dev/null 2>&1 || true
fi

printf 'archive %s bytes, vsftpd ssl_ciphers=%s\n' "$size" "$ciphers"
printf 'curl --tls-max 1.2, one after another: %.3f s (%s of %s whole)\n' "$curl1" "$(whole curl1)" "$sites"
printf 'tavrisk-cli submit --jobs 1:           %.3f s (%s of %s whole)\n' "$run1" "$(whole run1)" "$sites"
printf 'ratio run / curl, one at a time:       %.2f\n' "$(echo "$run1 / $curl1" | bc -l)"
printf 'tavrisk-cli submit --jobs 8:           %.3f s (%s of %s whole)\n' "$run8" "$(whole run8)" "$sites"
printf 'ratio run / curl, 8 at once:           %.2f\n' "$(echo "$run8 / $curl1" | bc -l)"
printf 'vsftpd: %s OK UPLOAD, %s FAIL UPLOAD, %s replies 426/522\n' \
  "$(grep -c 'OK UPLOAD' "$work/vsftpd.log" || true)" "$(grep -c 'FAIL UPLOAD' "$work/vsftpd.log" || true)" \
  "$(grep -cE '"(426|522) ' "$work/vsftpd.log" || true)"

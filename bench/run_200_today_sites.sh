#!/usr/bin/env bash
# A submission run over 200 sites of today on loopback (tests/support/today_site.py), each site
# logging in (log-in page, its form posted with the account, the 303 followed), fetching its
# form page (a new cookie and hidden token), and posting the form as multipart/form-data with
# the screenshot (the 303 to the thank-you page followed); side by side with curl doing the
# same requests with a cookie jar of each site's own (a shell reads the hidden fields between
# them, four curl processes a site). Prints both wall times and their ratio; with REPEAT above
# 1, the medians of that many rounds. Not a test: run it by hand on a quiet machine.
#   bench/run_200_today_sites.sh [BUILD_DIR [JOBS [REPEAT]]]
# JOBS: the run's sites at once (submit --jobs) and curl's sites at once (default 8).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-8}
repeat=${3:-1}
cli=$build/tavrisk-cli
sites=${SITES:-200}
work=$(mktemp -d "${TMPDIR:-/tmp}/today200.XXXXXX")
trap 'kill "$site_pid" 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
# The sealing key of the accounts: this benchmark's own, never the user's.
export XDG_CONFIG_HOME=$work/config
password='pa ss+w=rd&%/'

coproc SITE { exec /usr/bin/python3 tests/support/today_site.py; }
site_pid=$SITE_PID
read -r port <&"${SITE[0]}"
base="http://127.0.0.1:$port"

home=$work/home
mkdir -p "$home"/{companies,data,sites,files}
printf 'Acme\r\n' >"$home/companies/companies.dat"
printf '[COMPANY]\r\nCONAME=Acme\r\n' >"$home/companies/Acme.dat"
printf 'PK' >"$home/files/tool.zip"
head -c 20000 /dev/urandom >"$home/files/shot.png"
printf 'Bench App\r\n' >"$home/data/Applications.dat"
printf '[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n8CHAR=bench\r\nPLATFORM=Windows 95/98\r\nDSTATUS=Author\r\nSTATUS=Shareware\r\nPATH=%s\r\nSCREENPATH=%s\r\n' \
  "$home/files/tool.zip" "$home/files/shot.png" >"$home/data/Bench App.dat"
printf '[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n' >"$home/settings.dat"
: >"$home/sites/Sites.dat"
for i in $(seq -w 1 "$sites"); do
  printf 'Site %s\r\n' "$i" >>"$home/sites/Sites.dat"
  printf '[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_POST_TYPE=3\r\nHTTP_NEW_SCRIPT_URL=%s\r\nHTTP_LOGIN_URL=%s\r\nHTTP_FORM_URL=%s\r\nHTTP_FOLLOW_REDIRECTS=1\r\nHTTP_OK_TEXT=thank you\r\n' \
    "$base/submit-program" "$base/login" "$base/submit-form?plain=1" >"$home/sites/Site $i.ini"
  printf 'token=%%FORM:token%%\r\ntitle=%%APPNAME%%\r\nscreenshot=@SCREENSHOT\r\n' \
    >"$home/sites/Site $i HTTP_NEW.scp"
  printf 'csrf=%%FORM:csrf%%&user=%%SITEUSER%%&password=%%SITEPASSWORD%%\r\n' \
    >"$home/sites/Site $i HTTP_LOGIN.scp"
  printf '%s' "$password" |
    "$cli" --home "$home" account set "Site $i" publisher --password-stdin >/dev/null
done
"$cli" --home "$home" submit --app "Bench App" --yes --dry-run --jobs "$jobs" >/dev/null 2>&1
cp -a "$home" "$work/home.before"

# One site as curl does it: its own cookie jar, the hidden fields read between the requests.
cat >"$work/curl_site.sh" <<'SITE'
#!/usr/bin/env bash
set -euo pipefail
base=$1 jar=$2 shot=$3
field() { sed -n "s/.*name='$1' value='\([^']*\)'.*/\1/p; s/.*name=$1 value='\([^']*\)'.*/\1/p" | head -1; }
csrf=$(curl -s -c "$jar" -b "$jar" "$base/login" | field csrf)
curl -s -o /dev/null -L -c "$jar" -b "$jar" --data-urlencode "csrf=$csrf" \
  --data-urlencode "user=publisher" --data-urlencode 'password=pa ss+w=rd&%/' "$base/login"
token=$(curl -s -c "$jar" -b "$jar" "$base/submit-form?plain=1" | field token)
curl -s -L -c "$jar" -b "$jar" -F "token=$token" -F "title=Bench App" \
  -F "screenshot=@$shot;type=image/png" "$base/submit-program" | grep -qi 'thank you'
SITE
chmod +x "$work/curl_site.sh"

now() { date +%s.%N; }
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
: >"$work/rounds"
for round in $(seq 1 "$repeat"); do
  rm -rf "$home" "$work/jars"
  cp -a "$work/home.before" "$home"
  mkdir "$work/jars"
  start=$(now)
  seq 1 "$sites" | xargs -P "$jobs" -I{} "$work/curl_site.sh" "$base" "$work/jars/{}" \
    "$home/files/shot.png"
  curl_seconds=$(echo "$(now) - $start" | bc)
  start=$(now)
  "$cli" --home "$home" submit --app "Bench App" --yes --jobs "$jobs" >"$work/run.log" 2>&1 || true
  run_seconds=$(echo "$(now) - $start" | bc)
  posted=$(grep -c '^Completed HTTP Post to: ' "$work/run.log" || true)
  echo "$curl_seconds $run_seconds $posted" >>"$work/rounds"
done

column() { awk -v c="$1" '{print $c}' "$work/rounds" | median; }
curl_seconds=$(column 1)
run_seconds=$(column 2)
printf 'sites posted by the run: %s of %s\n' "$(column 3)" "$sites"
printf 'curl, a cookie jar a site:  %.3f s\n' "$curl_seconds"
printf 'tavrisk-cli submit:         %.3f s\n' "$run_seconds"
printf 'ratio run / curl:           %.2f' "$(echo "$run_seconds / $curl_seconds" | bc -l)"
if [ "$repeat" -gt 1 ]; then
  printf ' (median of %s rounds; each round: %s)' "$repeat" \
    "$(awk '{printf "%s%.2f", (NR > 1 ? " " : ""), $2 / $1}' "$work/rounds")"
fi
printf '\n'

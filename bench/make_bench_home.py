#!/usr/bin/python3
"""Writes a large data home for the benchmarks: 2,000 sites (settings, two category lists and
the five scripts each) and 100 applications of one company, the first with a saved site list.

Usage: make_bench_home.py HOME
"""

import sys
from pathlib import Path

SITES = 2000
APPS = 100
SUFFIXES = ["HTTP_NEW", "HTTP_UPDATE", "FTP_NEW", "EMAIL_NEW", "EMAIL_UPDATE"]
SCRIPT = ("name=%APPNAME%&version=%APPVERSION%&company=%COMPNAME%&email=%CONTEMAIL%&"
          "url=%APPURL%&dl=%APP32DL1%&size=%APPSIZE32%&cat=%SITECAT1%&desc=%APPSHORTDESC%\n")
CATEGORIES = ["Utilities", "Games", "Business", "Internet", "Development", "Education",
              "Graphics", "Multimedia", "Desktop", "Security"]


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(text.replace("\n", "\r\n").encode("cp1252"))


def main():
    home = Path(sys.argv[1])
    names = []
    for i in range(SITES):
        site = "Bench Site %04d" % i
        names.append(site)
        write(home / "sites" / (site + ".ini"),
              "[SETTINGS]\nSITES_WEB_URL=http://site%d.example.invalid/\nUSE_CAT1=1\nUSE_CAT2=1\n"
              "SITE_TYPE=2\nSITE_SYSTEM=%d\nUSE_HTTP_POST=1\nHTTP_POST_TYPE=1\n"
              "HTTP_NEW_SCRIPT_URL=http://site%d.example.invalid/new\n"
              "USE_FTP_UPLOAD=%d\nFTP_SERVER=ftp.site%d.example.invalid\nUSE_EMAIL=%d\n"
              "EMAIL_TONAME=list@site%d.example.invalid\nEMAIL_SUBJECT=%%APPNAME%%\n"
              % (i, 1 + i % 3, i, i % 2, i, i % 3 == 0, i))
        for suffix in SUFFIXES:
            write(home / "sites" / ("%s %s.scp" % (site, suffix)), SCRIPT * 4)
        for number in (1, 2):
            write(home / "cat" / ("%s Cat%d.cat" % (site, number)),
                  "".join("%d\">%s %d\n" % (k, c, number) for k, c in enumerate(CATEGORIES)))
    write(home / "sites" / "Sites.dat", "".join(n + "\n" for n in names))
    write(home / "companies" / "companies.dat", "Bench Soft\n")
    write(home / "companies" / "Bench Soft.dat", "[COMPANY]\nCONAME=Bench Soft\nCONTACT=Bo\n")
    apps = ["Bench App %03d" % i for i in range(APPS)]
    write(home / "data" / "Applications.dat", "".join(a + "\n" for a in apps))
    for app in apps:
        write(home / "data" / (app + ".dat"),
              "[COMPANY]\nCONAME=Bench Soft\n[APPINFO]\nNAME=%s\n8CHAR=bench\nVERSION=1.0\n"
              "PLATFORM=Windows 95/98\nDSTATUS=Author\nSTATUS=Shareware\nSIZE32=1000000\n"
              "SHORTDESC=A benchmark application\n" % app)
    write(home / "data" / (apps[0] + "_SITES.dat"),
          "".join("%s\xb1Update\xb1Utilities 1\xb1N/A\xb11/2/26\xb1Y\n" % n for n in names))
    write(home / "settings.dat",
          "[SETTINGS]\nSMTP=mail.test\nEMAIL=me@test\nNAME=Me\nLastAppLoaded=%s\n" % apps[0])


if __name__ == "__main__":
    main()

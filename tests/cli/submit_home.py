"""The data home the submit tests start from: the company Acme and the application "My App",
ready to submit, with its small archive."""

from pathlib import Path


def write_file(home: Path, name: str, text: str) -> None:
    """Writes a data file as the program keeps them (Windows Latin-1)."""
    path = home / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(text.encode("cp1252"))


def write_submit_home(home: Path) -> None:
    write_file(home, "companies/companies.dat", "Acme\r\n")
    write_file(home, "companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n")
    write_file(home, "files/tool.zip", "PK")
    write_file(home, "data/Applications.dat", "My App\r\n")
    write_file(home, "data/My App.dat",
               "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n8CHAR=myapp\r\n"
               "PLATFORM=Windows 95/98\r\nDSTATUS=Author\r\nSTATUS=Shareware\r\n"
               "PATH=%s\r\n" % (home / "files" / "tool.zip"))

#!/usr/bin/python3
"""Checks the translations: translations.py ROOT [LUPDATE]

Every translations/*.ts must be complete: no unfinished, obsolete or vanished entry; each
translation holds the placeholders of its source (%1 to %9, %n) and a shortcut mark (&)
where the source has one; a text with a count has as many plural forms as its language
(ja one, pl three, the others two). Given LUPDATE, the files are first brought up to date
with the sources in a copy, as scripts/update-translations would: a text added to the
program without a translation is named as missing. Prints every fault, one a line."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The plural forms of each language, as Qt counts them.
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2, "pl": 3, "ja": 1}
PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
# A shortcut mark: "&" before a letter, not "&&".
SHORTCUT = re.compile(r"(?<!&)&(?!&)\w")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def check_file(path):
    faults = []
    name = os.path.basename(path)
    root = ET.parse(path).getroot()
    language = root.get("language")
    if language not in PLURAL_FORMS:
        return [f"{name}: language {language!r} has no plural rule in translations.py"]
    english = language == "en"
    for context in root.iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            label = f"{name}: {where}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("unfinished", "obsolete", "vanished"):
                faults.append(f"{label}: {'missing' if kind == 'unfinished' else kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if len(forms) != PLURAL_FORMS[language]:
                    faults.append(f"{label}: {len(forms)} plural forms, "
                                  f"{language} has {PLURAL_FORMS[language]}")
            elif english:
                faults.append(f"{label}: English keeps only texts with plural forms")
                continue
            else:
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    faults.append(f"{label}: an empty translation")
                elif placeholders(form) != placeholders(source):
                    faults.append(f"{label}: {form!r} has {placeholders(form)}, "
                                  f"the source {placeholders(source)}")
                elif bool(SHORTCUT.search(source)) != bool(SHORTCUT.search(form)):
                    faults.append(f"{label}: {form!r} differs from the source in its & shortcut")
    return faults


def updated_copies(root, lupdate, into):
    copies = []
    for path in sorted(glob.glob(os.path.join(root, "translations", "*.ts"))):
        copy = os.path.join(into, os.path.basename(path))
        shutil.copy(path, copy)
        only = ["-pluralonly"] if copy.endswith("_en.ts") else []
        # lupdate has been seen to spin on an unusual expression in a plural's count.
        subprocess.run([lupdate, "-silent", "-locations", "none", *only,
                        os.path.join(root, "src"), os.path.join(root, "resources"),
                        "-ts", copy], check=True, timeout=300)
        copies.append(copy)
    return copies


def main():
    root = sys.argv[1]
    with tempfile.TemporaryDirectory() as scratch:
        if len(sys.argv) > 2:
            files = updated_copies(root, sys.argv[2], scratch)
        else:
            files = sorted(glob.glob(os.path.join(root, "translations", "*.ts")))
        if not files:
            print("no translations under translations/")
            return 1
        faults = [fault for path in files for fault in check_file(path)]
    for fault in faults:
        print(fault)
    print(f"{len(files)} translation files, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

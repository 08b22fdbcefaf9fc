"""The include-order check catches includes against the order and names file and line."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import check_includes  # noqa: E402


class CheckIncludesTest(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as src:
            for name, text in files.items():
                path = pathlib.Path(src) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return check_includes.check_tree(src)

    def test_includes_along_the_order_pass(self):
        self.assertEqual(self.check({
            "model/A.h": '#include "common/B.h"\n#include <vector>\n',
            "spectral/C.cpp": '#include "signal/D.h"\n',
            "analysis/ui/E.cpp": '#include "common/ui/F.h"\n#include "statistics/G.h"\n'
                                 '#include <QWidget>\n',
            "statistics/ui/H.cpp": '#include "analysis/ui/E.h"\n#include "statistics/ui/I.h"\n',
            "app/J.cpp": '#include "statistics/ui/H.h"\n#include "mainwindow/K.h"\n',
        }), [])

    def test_each_include_against_the_order_is_named_with_file_and_line(self):
        cases = [
            ("model/A.cpp", '#include "statistics/X.h"\n', "model/A.cpp:1: model must not "
             "include statistics"),
            ("analysis/A.cpp", '\n#include "statistics/X.h"\n', "analysis/A.cpp:2: analysis "
             "must not include statistics"),
            ("statistics/A.cpp", '#include "analysis/ui/X.h"\n', "statistics/A.cpp:1: "
             "statistics must not include analysis/ui"),
            ("signal/A.h", '#include <QString>\n', "signal/A.h:1: core folder signal must not "
             "include <QString>"),
            ("analysis/ui/A.cpp", '#include "statistics/ui/X.h"\n', "analysis/ui/A.cpp:1: "
             "analysis/ui must not include statistics/ui"),
            ("spectral/ui/A.cpp", '#include "statistics/ui/X.h"\n', "spectral/ui/A.cpp:1: "
             "spectral/ui must not include statistics/ui"),
            ("mainwindow/A.cpp", '#include "app/X.h"\n', "mainwindow/A.cpp:1: mainwindow must "
             "not include app"),
            ("platform/A.cpp", '#include "common/ui/X.h"\n', "platform/A.cpp:1: platform must "
             "not include common/ui"),
            ("model/A.cpp", '#include "gadgets/X.h"\n', "model/A.cpp:1: includes "
             "\"gadgets/X.h\" from unknown folder"),
        ]
        for name, text, problem in cases:
            with self.subTest(name=name, text=text):
                found = self.check({name: text})
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(problem), found[0])


if __name__ == "__main__":
    unittest.main()

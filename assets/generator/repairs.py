"""What each repair topic marks on its board.

A repair runs one or more signal lines from a source (a connector, pads or a
key) to a target chip, through parts in series: passives named by their
designator letter (C, R, L, Z, V, F) or chips named by their function.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Repair:
    source: str  # feature kind at the start of the lines, "" for a parts list
    target: str  # chip function at the end of the lines
    signals: tuple  # one name per line
    series: tuple  # per line, the parts in series from source to target
    style: str  # "path", "jumper", "replace" or "partlist"
    notes: tuple  # legend lines; see Plan.fill_note for the placeholders


_SIM = ("VSIM", "SIM RST", "SIM CLK", "SIM DATA")
_SIM_PARTS = (("C",), ("Z",), ("Z",), ("Z",))

REPAIRS = {
    "mic": Repair("mic", "AUDIO", ("MIC P", "MIC N"), (("C", "R"), ("C",)), "path",
                  ("Mic bias 2.1 V on {sig}: check {parts}",
                   "Resolder the mic pads {src}; replace {first} if shorted")),
    "power": Repair("dome", "PMU", ("PWRONX",), (("R", "Z"),), "path",
                    ("Power key {src} to {dst} on line {sig}",
                     "Check {parts}; track open: jumper the key pad to {last}")),
    "sim": Repair("sim", "PMU", _SIM, _SIM_PARTS, "path",
                  ("Insert SIM / no SIM: follow each line from {src}",
                   "Check the filter {parts} and VSIM 1.8/3 V")),
    "sim_jumper": Repair("sim", "PMU", _SIM, _SIM_PARTS, "jumper",
                         ("SIM filter damaged: remove it and jumper each line",
                          "Jumpers from {src} to the pads of {parts}")),
    "key_ic_jumper": Repair("keypad", "KEY IC", ("ROW 2", "ROW 3", "COL 1"),
                            (("Z",), ("Z",), ("R",)), "jumper",
                            ("Keys dead in one row: jumper past the open lines",
                             "From {src} to {parts}, thin enamelled wire")),
    "charging": Repair("jack", "CHG IC", ("VCHAR",), (("F", "L", "V"),), "path",
                       ("No charging: check {parts} on {sig}",
                        "Fuse {first} open? replace; VCHAR must reach {dst}")),
    "charging_jumper": Repair("jack", "CHG IC", ("VCHAR",), (("F", "L"),), "jumper",
                              ("Fuse {first} and coil {last} open:",
                               "jumper from the charger pad {src} to {dst}")),
    "charging_ic": Repair("jack", "CHG IC", ("VCHAR",), (("F", "C"),), "replace",
                          ("Charger voltage present but no charging:",
                           "replace the charging IC {dst}, check {parts}")),
    "network": Repair("antenna", "RF IC", ("ANT",), (("L", "FEM", "PA"),), "path",
                      ("No network: follow the RF path from {src}",
                       "Resolder {parts}; replace the PA if it is hot")),
    "offline": Repair("crystal", "RF IC", ("RF CLK",), (("C",),), "replace",
                      ("Offline / Contact Service: flash first, then",
                       "resolder {dst} and the VCXO {src}; check {parts}")),
    "camera": Repair("cam", "CAM IF", ("VCAM 2.8V", "CAM CLK", "CAM DATA"),
                     (("L",), ("Z",), ("Z",)), "path",
                     ("Camera error: check the lines from {src}",
                      "Filters {parts}; VCAM must be 2.8 V")),
    "audio": Repair("ear", "AUDIO", ("EAR P", "EAR N"), (("Z",), ("Z", "C")), "path",
                    ("No sound: earpiece lines from {src}",
                     "Check {parts}; replace the filter if open")),
    "lcd": Repair("lcd", "CPU", ("VLCD", "LCD RST", "LCD DATA", "LCD CLK"),
                  (("C",), ("R",), ("Z",), ("Z",)), "path",
                  ("White / blank display: LCD lines from {src}",
                   "Check {parts}; reseat the flex connector")),
    "keypad": Repair("keypad", "CPU", ("ROW 0-4", "COL 0-4"), (("Z",), ("Z",)), "path",
                     ("Keys not working: check the keypad filters",
                      "{parts} between {src} and {dst}")),
    "bluetooth": Repair("bt_antenna", "BT", ("BT RF",), (("L", "C"),), "path",
                        ("Bluetooth finds nothing: antenna path",
                         "Check {parts}; resolder the BT IC {dst}")),
    "bt_ic": Repair("bt_antenna", "BT", ("BT RF",), (("C",),), "replace",
                    ("Bluetooth will not switch on:",
                     "replace the BT IC {dst}; check {parts}")),
    "bsi": Repair("battery", "PMU", ("BSI",), (("R", "C"),), "path",
                  ("Charging finishes at once: BSI line from {src}",
                   "Check {parts}; BSI resistor must be intact")),
    "vbat": Repair("battery", "PMU", ("VBAT",), (("L", "C"),), "path",
                   ("Charges but does not switch on: VBAT path",
                    "Replace {parts}; check VBAT for a short")),
    "led": Repair("led", "LED DRV", ("LED +", "LED -"), (("L", "V"), ("R",)), "path",
                  ("No light: LED supply from {dst}",
                   "Check {parts}; coil open = no boost voltage")),
    "partlist": Repair("", "", (), (), "partlist",
                       ("Part list of the main board, component side",
                        "Designators as printed on the board")),
    "vibra": Repair("vibra", "PMU", ("VIBRA +", "VIBRA -"), (("V",), ("R",)), "path",
                    ("No vibration: pads {src} to {dst}",
                     "Check {parts}; test the motor on 1.3 V")),
    "ear": Repair("ear", "AUDIO", ("EAR P", "EAR N"), (("Z",), ("Z",)), "path",
                  ("Earpiece lines from {src} to {dst}",
                   "Check {parts}; jumper if the track is open")),
    "ihf": Repair("ihf", "IHF AMP", ("IHF P", "IHF N"), (("L",), ("L",)), "path",
                  ("No handsfree sound: speaker pads {src}",
                   "Coils {parts}; amplifier {dst}")),
    "mmc": Repair("mmc", "CPU", ("VMMC", "MMC CMD", "MMC CLK", "MMC DAT0"),
                  (("C",), ("Z",), ("Z",), ("Z",)), "path",
                  ("Memory card not found: lines from {src}",
                   "Check {parts}; VMMC must be 2.8 V")),
}

SUBJECT_REPAIRS = {
    "Mic": "mic", "Mic Way": "mic", "Power Swicth": "power", "Power Switch": "power",
    "Sim": "sim", "Sim Way": "sim", "Sim Jumper": "sim_jumper",
    "Key IC Jumper": "key_ic_jumper", "No Charging": "charging", "No Chaging": "charging",
    "No Charging2": "charging_jumper", "No Charging3": "charging_ic", "Network": "network",
    "Offline Solution": "offline", "Camera": "camera", "Audio": "audio",
    "Display Problem": "lcd", "LCD Way": "lcd", "White Screen": "lcd", "White Display": "lcd",
    "Key Not Work": "keypad", "Keypad": "keypad", "Keypad2": "keypad", "Keypad Sol": "keypad",
    "Menu Keypad": "keypad", "Bluetooth": "bluetooth", "BT IC": "bt_ic",
    "Charg Fast Finish": "bsi", "Charg OK not ON": "vbat", "LED Problem": "led",
    "Display Led": "led", "Light": "led", "Partlist": "partlist", "Partlist2": "partlist",
    "Vibra": "vibra", "Ear Ways": "ear", "Ear Piece Way": "ear", "Handsfree": "ihf",
    "MMC Way": "mmc",
}


def repair_for(subject):
    """The repair a topic's subject names; KeyError for an unknown subject."""
    return REPAIRS[SUBJECT_REPAIRS[subject]]

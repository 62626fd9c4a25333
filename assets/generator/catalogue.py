"""The captions the pictures carry: the 60 repair topics and the 14 test-point models."""

# (topic number, page, row, caption, radio-button width), in topic order.
TOPICS = [
    (1, 1, 1, "3110c Mic", 113),
    (2, 1, 2, "3110c Power Swicth", 121),
    (3, 1, 3, "3110c Sim", 113),
    (4, 1, 4, "3250 Key IC Jumper", 129),
    (5, 1, 5, "3250 No Charging", 113),
    (6, 1, 6, "5200 Network", 113),
    (7, 1, 7, "5300 Camera", 113),
    (8, 1, 8, "6233 Audio", 113),
    (9, 1, 9, "6270 Display Problem", 129),
    (10, 1, 10, "6270 Key Not Work", 113),
    (11, 1, 11, "6270 Mic", 121),
    (12, 1, 12, "6270 No Charging", 121),
    (13, 1, 13, "6270 No Charging2", 121),
    (14, 1, 14, "6270 No Charging3", 129),
    (15, 1, 15, "6270 Sim Jumper", 113),
    (16, 1, 16, "6300 No Chaging", 113),
    (17, 1, 17, "6630 Bluetooth", 113),
    (18, 1, 18, "6630 Camera", 113),
    (19, 1, 19, "6630 Charg Fast Finish", 137),
    (20, 1, 20, "6630 Charg OK not ON", 113),
    (21, 1, 21, "6630 LCD Way", 113),
    (22, 1, 22, "6630 LED Problem", 121),
    (23, 2, 1, "6630 Partlist", 113),
    (24, 2, 2, "6630 Partlist2", 113),
    (25, 2, 3, "6630 Vibra", 113),
    (26, 2, 4, "6680 BT IC", 113),
    (27, 2, 5, "6680 No Charging", 113),
    (28, 2, 6, "6680 Offline Solution", 121),
    (29, 2, 7, "N70 Display Led", 113),
    (30, 2, 8, "N70 Ear Ways", 113),
    (31, 2, 9, "N70 Handsfree", 113),
    (32, 2, 10, "N70 Keypad", 113),
    (33, 2, 11, "N70 Keypad2", 113),
    (34, 2, 12, "N70 LCD Way", 113),
    (35, 2, 13, "N70 Light", 113),
    (36, 2, 14, "N70 Mic Way", 113),
    (37, 2, 15, "N70 MMC Way", 113),
    (38, 2, 16, "N70 Network", 113),
    (39, 2, 17, "N70 No Charging", 113),
    (40, 2, 18, "N70 No Charging2", 113),
    (41, 2, 19, "N70 No Charging3", 113),
    (42, 2, 20, "N70 Power Switch", 113),
    (43, 2, 21, "N70 Sim Jumper", 113),
    (44, 2, 22, "N70 Sim Way", 113),
    (45, 3, 1, "N70 White Screen", 113),
    (46, 3, 2, "N71 Network", 113),
    (47, 3, 3, "N73 No Charging", 113),
    (48, 3, 4, "N73 Offline Solution", 113),
    (49, 3, 5, "N73 Power Switch", 113),
    (50, 3, 6, "N73 Sim Way", 113),
    (51, 3, 7, "N73 White Display", 113),
    (52, 3, 8, "N80 Keypad Sol", 113),
    (53, 3, 9, "N80 Network", 113),
    (54, 3, 10, "N80 No Charging", 113),
    (55, 3, 11, "N80 No Charging2", 113),
    (56, 3, 12, "N91 Ear Piece Way", 113),
    (57, 3, 13, "N91 Menu Keypad", 113),
    (58, 3, 14, "N91 Power Swicth", 113),
    (59, 3, 15, "N95 Ear Piece Way", 113),
    (60, 3, 16, "N95 Network", 113),
]

# (picture number, button, caption), from the top of the test-point button column down.
TEST_POINT_MODELS = [
    (1, "Button15", "5200 5300"),
    (2, "Button2", "5500"),
    (3, "Button3", "6085 6086"),
    (4, "Button4", "6125"),
    (5, "Button5", "6126 6131 6133"),
    (6, "Button6", "6233 6234"),
    (7, "Button7", "6280 6288"),
    (8, "Button8", "6300"),
    (9, "Button9", "7370"),
    (10, "Button10", "7373"),
    (11, "Button11", "8600"),
    (12, "Button12", "N71"),
    (13, "Button13", "N73"),
    (14, "Button14", "N80"),
]


def model_of(caption):
    """The handset model a caption starts with: "6630 Camera" -> "6630"."""
    return caption.split()[0]


def subject_of(caption):
    """The repair a topic caption names: "6630 Camera" -> "Camera"."""
    return caption.split(" ", 1)[1]

# Texts shown in the windows, fixed when the program is built.
# Set them with -D, e.g. cmake -DCORVULINE_FORUM_ADDRESS="forum.example.org".
set(CORVULINE_FORUM_ADDRESS "www.brenmoor-forum.example" CACHE STRING "The maker's forum address")
set(CORVULINE_TEAM_ADDRESS "www.tessaly.example" CACHE STRING "The credited team's web address")
set(CORVULINE_CREDIT_TEAM "Tessaly Service Team" CACHE STRING "The credited team")
set(CORVULINE_CREDIT_NAMES "Arvid Lorn;Mira Sadeko;Tobin Hale;Rafi Quennet;Ilse Varga;Dov Maren"
    CACHE STRING "The six credited persons, top to bottom, separated by semicolons")

Jean Dupont, Paris, 14 July 1990

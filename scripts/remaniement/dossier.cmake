# One library of the folder's sources, linking the folders of its line of scripts/couches.txt.
qv_bibliotheque(@CIBLE@)

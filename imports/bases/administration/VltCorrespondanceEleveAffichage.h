// The student-match screen's display-free half: the texts for each kind of import, each row as
// the screen shows it (the imported identity beside the base student taken for it, the fields
// that differ in red), and what showing the screen does (the pairs applied on validation, the
// association given back to the caller, the collected guardians of the settled students saved).
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "core/serial/AssociationCardinalCardinal.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"

namespace qv {

class TImportDataEleves;

struct TTextesCorrespondanceEleve {
  String Caption, Titre, IdentiteImport, Label1, Label2, Label3, Label4;
  // The second label moved up, under a one-line first.
  bool Label2Haut = false;
};

// A timetable import that brings neither new nor updated students keeps the design texts.
TTextesCorrespondanceEleve TextesCorrespondanceEleve(TypeImport AGenre, const TypeSetDonneeImportKRT& AInfos);

// The columns: titles and widths, left to right; column 4 is the yes or no.
inline constexpr int CNombreColonnesCorrespondanceEleve = 8;
inline constexpr int CLargeursColonnesCorrespondanceEleve[CNombreColonnesCorrespondanceEleve] = {80,  120, 130, 60,
                                                                                                30,  120, 130, 60};
extern const char16_t* const CTitresColonnesCorrespondanceEleve[CNombreColonnesCorrespondanceEleve];
inline constexpr int CColonneOuiNonCorrespondanceEleve = 4;

struct TCelluleCorrespondanceEleve {
  String Texte;
  bool Rouge = false;
};

// A row as shown: the base side is empty when the candidate is not (or no longer) a student of
// the base.
struct TLigneCorrespondanceEleveAffichee {
  TCelluleCorrespondanceEleve Cellules[CNombreColonnesCorrespondanceEleve];
  bool Correspond = false;
  bool CandidatExiste = false;
};

// Data row ALigne (from 0) of the matcher; the base student read in ABase (none: the imported
// side alone).
TLigneCorrespondanceEleveAffichee LigneCorrespondanceEleve(const TUtilitaireCorrespondanceEleve& ACorrespondance,
                                                           const TBaseXiVlt* ABase, Integer ALigne);

// What opening the screen does: AMontrer shows it and answers whether it was closed by its
// validation (whose button applies the pairs, ValiderCorrespondancesEleves). AAssociation, when
// given, then holds a copy of the matcher's association whatever the way it closed; on
// validation the guardians collected for the settled students (ADonnees, when given) are saved.
// True when validated.
bool AfficherCorrespondancesEleves(TUtilitaireCorrespondanceEleve& ACorrespondance,
                                   TAssociationCardinalCardinal* AAssociation, TImportDataEleves* ADonnees,
                                   const std::function<bool()>& AMontrer);
// The validation button's work.
void ValiderCorrespondancesEleves(TUtilitaireCorrespondanceEleve& ACorrespondance);

}  // namespace qv

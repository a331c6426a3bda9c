// The small types shared by the timetable grids: column keys (tranches), corner labels (inserts),
// the roles of the styled pieces of a course's text, availability kinds, where times are shown,
// legend sides, course filters and title lengths.
#pragma once

#include <array>
#include <vector>

#include "core/base/Types.h"
#include "core/objets/StylesTexte.h"
#include "print/ImpressionOptions.h"

namespace qv {

// The key of a grid column; -1 stands for no tranche where a day is asked for.
using TypeTrancheImp = Integer;

QV_ENUMERATION(TypePositionInsert, impHautGauche, impHautDroite, impBasGauche, impBasDroite)
QV_ENUMERATION(TypeFormeInsert, impRectangle, impTriangleRectangle)
// The sizes of the inserts already drawn in a cell, all zero at the start of a cell.
using TypeTaillesInsertsImp = std::array<TTailleImp, 4>;

QV_ENUMERATION(TypePositionInfoCours, impPosNumeroCours, impPosDebutLigne, impPosPremierDuGenre,
               impPosSuivantDuGenre, impPosFinRenvoi)
QV_ENUMERATION(TypeDisponibiliteImp, impIndisponibilite, impVoeu, impIndisponibiliteSouple, impOccupation,
               impPriorite1, impPriorite2, impDJnonTravaillees)
using TypeDisponibilitesImp = TEnsemble<TypeDisponibiliteImp>;
QV_ENUMERATION(TypeAffichageHorairesImp, impHorairesSurGrille, impHorairesDansCours, impHorairesParSequence)
// impPosNormal: the left legend column or the top legend line; impPosInverse: the right or the
// bottom one.
QV_ENUMERATION(TypePositionInfoGrilleImp, impPosNormal, impPosInverse)
using TypePositionsInfoGrilleImp = TEnsemble<TypePositionInfoGrilleImp>;
QV_ENUMERATION(TypeOptionFiltreCours, impQueCoursDuDomaine, impAvecClassePourClasse, impAvecPartiePourClasse,
               impAvecOptionPourClasse, impAvecClassePourPartie, impAvecPartiePourPartie, impAvecClassePourOption,
               impAvecPartiePourOption, impAvecComposantePourGroupe, impAvecGroupePourClasse,
               impRegrouperRessourcesMemeClasse, impFusionCoursPartie)
using TypeOptionsFiltreCours = TEnsemble<TypeOptionFiltreCours>;
QV_ENUMERATION(TypeSegmentCoordsUtiles, tscuPremier, tscuDernier, tscuIntermediaire)
using TypeSegmentsCoordsUtiles = TEnsemble<TypeSegmentCoordsUtiles>;
QV_ENUMERATION(TypeLongueurLibelle, tiLibelleLong, tiLibelleCourt, tiLibelleAbrege)

// One styled piece of a course's text.
struct TypeInfoCours {
  String Texte;
  TFontStyles Style;
  TypePositionInfoCours Position = impPosDebutLigne;
  friend bool operator==(const TypeInfoCours&, const TypeInfoCours&) = default;
};
// The whole content of one course, in reading order.
using TypeInfosCours = std::vector<TypeInfoCours>;

// A copy of a course's text, kept by the footnotes.
class TInfosCours {
 public:
  explicit TInfosCours(TypeInfosCours AInfos) : Infos(std::move(AInfos)) {}
  // Same length and, piece by piece, the same text, role and style.
  bool MemesInfosQue(const TypeInfosCours& AInfos) const { return Infos == AInfos; }
  TypeInfosCours Infos;
};

// The font's bold, italic, underline and strike-out as the style says.
inline void AppliquerStyle(TPoliceImp& APolice, const TFontStyles& AStyle) {
  APolice.Gras = AStyle.Contient(fsBold);
  APolice.Italique = AStyle.Contient(fsItalic);
  APolice.Souligne = AStyle.Contient(fsUnderline);
  APolice.Barre = AStyle.Contient(fsStrikeOut);
}

// The line break of the HTML the grids write.
inline const String CRLF = u"\r\n";

// The most places a grid holds (the places of a week of days in places included) and the most
// tranches: a grid's settings or a course beyond them are brought back within, so that no walk
// over the places or the tranches of a grid runs without end.
constexpr Integer NbPlacesMaxGrille = 4096;
constexpr Integer NbTranchesMaxGrille = 4096;

}  // namespace qv

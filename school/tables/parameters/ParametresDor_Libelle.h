// The hour labels of the school base (block "LIBL"): for every place of the day its start and
// end time with the text shown on screen and in print, the labels of the sequences and the
// names of the two alternating weeks. The label lists follow the counts of the grid. Declared in
// ParametresDor_Libelle.parametres.
#pragma once

#include <array>
#include <vector>

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "tables/ParametresBase.h"
#include "school/tables/parameters/ParametresDor_Libelle.parametres.h"

namespace qv {

class TParametresGrille;

QV_ENUMERATION(TypeSortie, Ecran, Imprimante)
QV_ENUMERATION(TypePositionPlage, H_Debut, H_Fin)

using TypeAffichageSorties = std::array<Boolean, 2>;  // by TypeSortie

struct TypeInfosLibelleHoraire {
  String StrHeure;
  TDateTime Heure = 0;
  TypeAffichageSorties AffichageHeure{};
  bool operator==(const TypeInfosLibelleHoraire&) const = default;
};
// One entry per place of the day plus one.
using TypeLibellesHoraire = std::vector<TypeInfosLibelleHoraire>;
using TypeLibellesHoraires = std::array<TypeLibellesHoraire, 2>;  // by TypePositionPlage

// One sequence label of the grid. Its own namespace: the grid sequences' table has a record of
// the same name (school/tables/teaching/TableDor_Sequence.schema); the labels reach this one as
// TParametresLibelle::TypeSequence.
namespace libelle {
struct TypeSequence {
  String StrSequence;
  TypeAffichageSorties AffichageSequence{};
  bool operator==(const TypeSequence&) const = default;
};
}  // namespace libelle
using TSequenceDynArray = std::vector<libelle::TypeSequence>;

class TParametresLibelle : public TParametresBase {
  // InitialiserValeurs: "Q1", "Q2", the labels from 08:00 and the sequences "1", "2"...
  QV_PARAMETRES(TParametresLibelle)
 public:
  using TypeSequence = libelle::TypeSequence;

  explicit TParametresLibelle(TParametresGrille* AGrille) : FGrille(AGrille) {}

  const TypeLibellesHoraires& GetLibellesHoraires() const { return FLibellesHoraires; }
  const TSequenceDynArray& GetSequences() const { return FSequences; }

  // Setters: one "MP" command per change. A position, an output (0-1), a place beyond the
  // label list or a sequence beyond the sequence list raises ERangeError and stores nothing.
  void ReinitialiserLibellesHoraires();
  void SetHeureLibelleHoraire(Cardinal APosition, Cardinal APlace, TDateTime AHeure);
  void SetAfficherHeureLibelleHoraire(Cardinal APosition, Cardinal APlace, Cardinal ASortie, Boolean AVisible);
  // From input: the one label (or, when spreading a non-zero time, every later label moved by
  // the same amount); otherwise the labels refilled from APlace by places of the grid. Records
  // command 6 after the commands of the labels it changed.
  void RemplirLibelleHeures(Cardinal APlace, Cardinal APosition, Boolean ARepercuter, Boolean ADepuisSaisie,
                            TDateTime AHeure);
  void SetStrLibelleHoraire(Cardinal APosition, Cardinal APlace, const String& ATexte);
  void SetStrSequence(Cardinal ASequence, const String& ATexte);
  void SetAffichageSequence(Cardinal ASequence, Cardinal ASortie, Boolean AVisible);
  // One sequence label per sequence of the grid's day, "1", "2"... shown on screen and in print.
  void RemplirSequencesParDefaut();

  // 0, empty, False beyond the list.
  TDateTime GetHeure(Cardinal APosition, Cardinal APlace) const;
  String GetLibelleHoraire(Cardinal APosition, Cardinal APlace) const;
  Boolean GetAfficherHeure(Cardinal APosition, Cardinal APlace, Cardinal ASortie) const;
  // The label of the boundary before a place (the end of the day for the places per day).
  String GetLibelleBornePlace(Cardinal APlace) const;
  // The label of the boundary after a place.
  String GetLibelleFinPlace(Cardinal APlace) const;

  // The grid's sequences per day, the first entries of ASequences; no command.
  void SetSequences(const TSequenceDynArray& ASequences);
  // Every label from 08:00, through the setters.
  void RemplirLibellesHorairesParDefaut();
  // Every label from AHeure, directly in the fields (no rollback image, no command).
  void CalculerLibellesHoraires(TDateTime AHeure);

  // "hh:nn" with the time separator of the settings.
  static String FormaterHeure(TDateTime AHeure);
  // Hours before the first "h", minutes after it ("8h30"); 0 for an empty or unreadable text.
  static TDateTime HeureDeTexte(StringView ATexte);
  // "8h30" becomes "08h30", "08:30" becomes "08h30".
  static void NormaliserTexteHeure(String& ATexte);

 private:
  TypeInfosLibelleHoraire& Libelle(Cardinal APosition, Cardinal APlace);
  const TypeInfosLibelleHoraire* LibelleSiPresent(Cardinal APosition, Cardinal APlace) const;
  void RedimensionnerLibelles();
  // The visibility of both labels of a place when a sequence begins at a place congruent to
  // ADebut modulo the places per sequence.
  void AfficherBornesSequence(Cardinal APlace, Cardinal ADebut, Cardinal APlacesParSequence);

  TParametresGrille* FGrille;

  QV_PARAMETRES_DECLARES_TParametresLibelle
};

}  // namespace qv

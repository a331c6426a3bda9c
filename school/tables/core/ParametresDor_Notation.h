// The marks' settings as a base parameter object: the notation periods of a new class, the
// comparison of a student's marks with the others, the default scale of teaching services, the
// appraisals' maximum sizes and display options of averages. Each change is one "MP" command of
// the block "NOT" (tables/ParametresBase.h), operation 0 to 10 in the order of the setters
// below, one value of empty name each, except operation 7: one Cardinal "App<kind's ordinal>"
// per appraisal kind whose size changed, and only those (a replay keeps the others).
//
// Commands are replayed from base files and from peers: a comparison kind outside SansQuillex..
// SurLEtablissement or a notation kind outside Aucun..Multiple raises ERangeError and stores
// nothing, from a caller as from a replay.
#pragma once

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "school/tables/core/Type_GenreNotation.h"
#include "tables/ParametresBase.h"

namespace qv {

// A student's marks compared with none, with the level's, with the establishment's.
QV_ENUMERATION(TypeGenreQuillex, SansQuillex, SurUnNiveau, SurLEtablissement)
QV_ENUMERATION(TypeGenreAppreciation, GA_Bulletin_Professeur, GA_Bulletin_Generale, GA_Bulletin_CPE,
               GA_Releve_Professeur, GA_Releve_Generale, GA_BilanAnnuel_Professeur, GA_BilanAnnuel_Generale)
using TypeTaillesMaxAppreciation = TTableauIndexe<TypeGenreAppreciation, Cardinal>;

class TParametresNotation : public TParametresBase {
  // InitialiserValeurs: SurLEtablissement, deviations 2 and 2, general average shown, groupings'
  // results hidden, Trimestrielle, scale 5120 (20.00 as a mark), 255 characters for every
  // appraisal, annual averages of the services hidden, multi-year general average shown,
  // acquisition levels' abbreviations hidden.
  QV_PARAMETRES(TParametresNotation)

  static constexpr Integer cOperationGenreHyperNoteParDefaut = 0;
  static constexpr Integer cOperationEcartHyperNoteHaut = 1;
  static constexpr Integer cOperationEcartHyperNoteBas = 2;
  static constexpr Integer cOperationAfficherMoyenneGenerale = 3;
  static constexpr Integer cOperationResultatAfficherRegroupement = 4;
  static constexpr Integer cOperationNotationParDefaut = 5;
  static constexpr Integer cOperationBaremeServiceNotation = 6;
  static constexpr Integer cOperationTailleMaxAppreciation = 7;
  static constexpr Integer cOperationAfficherMoyenneAnnuelleDesServices = 8;
  static constexpr Integer cOperationAfficherMoyenneGeneraleSuiviPluriannuel = 9;
  static constexpr Integer cOperationAfficherAbbreviationNiveauDAcquisition = 10;

  TypeGenreQuillex GetGenreHyperNoteParDefaut() const noexcept { return FGenreHyperNoteParDefaut; }
  Cardinal GetEcartHyperNoteHaut() const noexcept { return FEcartHyperNoteHaut; }
  Cardinal GetEcartHyperNoteBas() const noexcept { return FEcartHyperNoteBas; }
  Boolean GetAfficherMoyenneGenerale() const noexcept { return FAfficherMoyenneGenerale; }
  Boolean GetResultatAfficherRegroupement() const noexcept { return FResultatAfficherRegroupement; }
  // What every class created from now on takes (existing classes keep theirs).
  TypeGenreNotation GetNotationParDefaut() const noexcept { return FNotationParDefaut; }
  // A mark: whole part in the high byte, hundredths in the low byte.
  Cardinal GetBaremeServiceNotation() const noexcept { return FBaremeServiceNotation; }
  const TypeTaillesMaxAppreciation& GetTailleMaxAppreciation() const noexcept { return FTailleMaxAppreciation; }
  Boolean GetAfficherMoyenneAnnuelleDesServices() const noexcept { return FAfficherMoyenneAnnuelleDesServices; }
  Boolean GetAfficherMoyenneGeneraleSuiviPluriannuel() const noexcept {
    return FAfficherMoyenneGeneraleSuiviPluriannuel;
  }
  Boolean GetAfficherAbbreviationNiveauDAcquisition() const noexcept {
    return FAfficherAbbreviationNiveauDAcquisition;
  }

  // Setters: nothing when the value is unchanged; otherwise one "MP" command (none while
  // replaying).
  void SetGenreHyperNoteParDefaut(TypeGenreQuillex AValeur);
  void SetEcartHyperNoteHaut(Cardinal AValeur);
  void SetEcartHyperNoteBas(Cardinal AValeur);
  void SetAfficherMoyenneGenerale(Boolean AValeur);
  void SetResultatAfficherRegroupement(Boolean AValeur);
  void SetNotationParDefaut(TypeGenreNotation AValeur);
  void SetBaremeServiceNotation(Cardinal AValeur);
  // The seven sizes at once; the command names only the sizes that changed.
  void SetTailleMaxAppreciation(const TypeTaillesMaxAppreciation& AValeur);
  void SetAfficherMoyenneAnnuelleDesServices(Boolean AValeur);
  void SetAfficherMoyenneGeneraleSuiviPluriannuel(Boolean AValeur);
  void SetAfficherAbbreviationNiveauDAcquisition(Boolean AValeur);

 private:
  TypeGenreQuillex FGenreHyperNoteParDefaut = SurLEtablissement;
  Cardinal FEcartHyperNoteHaut = 0;
  Cardinal FEcartHyperNoteBas = 0;
  Boolean FAfficherMoyenneGenerale = false;
  Boolean FResultatAfficherRegroupement = false;
  TypeGenreNotation FNotationParDefaut = Trimestrielle;
  Cardinal FBaremeServiceNotation = 0;
  TypeTaillesMaxAppreciation FTailleMaxAppreciation;
  Boolean FAfficherMoyenneAnnuelleDesServices = false;
  Boolean FAfficherMoyenneGeneraleSuiviPluriannuel = false;
  Boolean FAfficherAbbreviationNiveauDAcquisition = false;
};

}  // namespace qv

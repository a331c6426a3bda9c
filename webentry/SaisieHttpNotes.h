// The web entry of a teacher's marks sheet (kind Notes): one teaching service in one grading
// period, its settings, the pupils' bonuses and the tests with their marks, in that order.
//
//   Service       N the service, required; with E = 2 its settings (CoefficientGeneral,
//                 Facultatif, Coefficient, MoyenneParSousMatiere, MoyenneBulletinSurClasse,
//                 AvecBonusMalus, AvecDevoirSupMoy, PonderationNotePlusHaute,
//                 PonderationNotePlusBasse, ArrondiEleve, ArrondiClasse), each optional
//   Periode       N the grading period
//   ListeEleves   Eleve* (N, value BonusMalus): the bonuses of the period
//   ListeDevoirs  Devoir* (E, N; Date, Coefficient, Verrouille, CommeUnBonus, CommeUneNote,
//                 Commentaire, Bareme, RamenerSur20, DatePublication; ListeClasses of Classe*
//                 with Service, PeriodePrincipale, PeriodeSecondaire; ListeEleves of Eleve* with
//                 N and the value Note)
//
// Every service the request names (the sheet's, its tests' and their placements') must be one
// the teacher teaches, else "Droits insuffisants" and nothing is written. A creation needs all
// nine values and goes to the service without class of a group's part within a class. A bonus
// of 0 or no mark removes the pupil's bonus; an empty mark removes his mark. A change a service
// refuses (a closed period, a locked test, a mark above the scale) is skipped.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpNotes : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;

 private:
  struct TypePlacements {
    TCardinalDynArray Services, PeriodesPrincipales, PeriodesSecondaires;
  };
  // The service that receives a test of AService: the service without class of a group's part.
  Cardinal ServiceDesDevoirs(Cardinal AService) const;
  TypePlacements LirePlacements(const TypeParametresHttpSaisie& AParametres, const TNoeudXml& ADevoir) const;
  void ModifierParametres(const TNoeudXml& AService, Cardinal ANumeroService, Cardinal APeriode) const;
  void ModifierBonus(const TNoeudXml& AEleve, Cardinal ANumeroService, Cardinal APeriode) const;
  void TraiterDevoir(const TypeParametresHttpSaisie& AParametres, const TNoeudXml& ADevoir, Cardinal ANumeroService) const;
  // True when the mark was stored (created, changed or removed).
  bool ModifierNote(const TNoeudXml& AEleve, Cardinal ADevoir) const;
};

}  // namespace qv

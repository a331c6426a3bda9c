// One student's guardians arranged by role (TDetailsResponsableDEleve), and the application of
// the guardians an imported line names for him (TGestionImportResponsablesDEleve): his links are
// changed through the links' service so that they match, then a new legal guardian is made a
// recipient of the report card and the information and allowed paper mail. Indices: 1 the first
// legal guardian, 2 the second, 3 and above the other guardians in ascending order. A guardian
// number 0 always means an empty role.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TBaseXiDor;

class TDetailsResponsableDEleve {
 public:
  explicit TDetailsResponsableDEleve(Cardinal ANumeroEleve) { ReInitialisation(ANumeroEleve); }
  virtual ~TDetailsResponsableDEleve() = default;

  void ReInitialisation(Cardinal ANumeroEleve);
  // 0 outside the indices held.
  Cardinal GetNoResponsableLegal(Integer AIndiceRespLegal) const;
  // The guardian at AIndiceRespLegal (from 1, skipping undefined legal guardians), the indice
  // moved past him; 0 at the end.
  Cardinal GetNoResponsableSuivant(Integer& AIndiceRespLegal) const;
  bool EstResponsableDeLEleve(Cardinal ANumeroResponsable, Cardinal& ANumeroRelation, Cardinal& ARespLegal) const;
  bool AuMoinsUnResponsableDefini(bool ANePasTenirCompteDesAutresResp) const;
  bool LeResponsableLegal1EstDefini() const { return FNumeroRespLegal1 != 0; }
  bool LeResponsableLegal2EstDefini() const { return FNumeroRespLegal2 != 0; }
  bool DAutresResponsablesSontDefinis() const { return !FListeAutresResponsables.empty(); }
  Integer GetNombreTotalResponsable() const;
  Integer GetNombreAutresResponsables() const { return static_cast<Integer>(FListeAutresResponsables.size()); }
  Cardinal GetNoRelationDuRespLegal1() const { return GetNoRelationDuRespLegal(1); }
  Cardinal GetNoRelationDuRespLegal2() const { return GetNoRelationDuRespLegal(2); }
  Cardinal GetNoRelationDuRespLegal(Integer AIndiceRespLegal) const;
  TCardinalDynArray GetListeRelationsDeRespLegal(Cardinal ARespLegal) const;

 protected:
  void LireResponsables();

  Cardinal FNumeroEleve = 0;
  Cardinal FNumeroRespLegal1 = 0, FNumeroRespLegal2 = 0;
  Cardinal FNumeroContact1 = 0, FNumeroContact2 = 0, FNumeroContact3 = 0;
  TCardinalDynArray FListeAutresResponsables;
};

class TGestionImportResponsablesDEleve : public TDetailsResponsableDEleve {
 public:
  TGestionImportResponsablesDEleve(Cardinal ANumeroEleve, TBaseXiDor* ABaseXi)
      : TDetailsResponsableDEleve(ANumeroEleve), FBaseXiDor(ABaseXi) {}

  void AffecteLesNouveauxResponsables(Cardinal ANoRespLegal1, Cardinal ANoRespLegal2, TCardinalDynArray AListeAutresResp);
  void AffecteLesNouveauxResponsables(Cardinal ANoRespLegal1, Cardinal ANoRespLegal2) {
    AffecteLesNouveauxResponsables(ANoRespLegal1, ANoRespLegal2, FListeAutresResponsables);
  }
  void AffecteLesNouveauxResponsables(Cardinal ANoRespLegal1, Cardinal ANoRespLegal2, Cardinal ANoContact1,
                                      Cardinal ANoContact2, Cardinal ANoContact3);
  void InitialiseDestinataireBulletinEtInfosEleve();

  bool FRespLegal1Cree = false, FRespLegal2Cree = false;
  bool FContact1Cree = false, FContact2Cree = false, FContact3Cree = false;

 private:
  void RetrograderOuSupprimerRelation(Cardinal ARelation);
  void LierResponsablesAvecRang(const TCardinalDynArray& AListe, Cardinal ARang);
  void RelireEtCalculerCreations();
  bool EstConnu(Cardinal AResponsable) const;

  TBaseXiDor* FBaseXiDor;
};

}  // namespace qv

/*
 * Converts staff authorisation records between their stored layouts and the in-memory record: a
 * copy by field name comes first, then the fields set by hand. The two older layouts clear the
 * error and the record beforehand, while the current one writes over whatever the caller passes.
 */
#include "school/stored/NetTableDor_AutorisationPersonnel.h"

#include "school/stored/CopieChampsParNom.h"

namespace qv {

void ConvertirNetEnXi(const TypeNetAutorisationPersonnel& ANet, TypeAutorisationPersonnel& AXi, TRef<IErreur>& AErreur,
                      Integer, const TNetXi&) {
  CopierChampsParNom(ANet, AXi);
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationAutorisationPersonnel>(ANet.OrigineCreation, AErreur);
  AXi.Libelle = ANet.Libelle;
}

void ConvertirXiEnNet(const TypeAutorisationPersonnel& AXi, TypeNetAutorisationPersonnel& ANet, TRef<IErreur>&,
                      const TNetXi&) {
  CopierChampsParNom(AXi, ANet);
  ANet.Libelle = AXi.Libelle;
}

void ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2100& ANet, TypeAutorisationPersonnel& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  AErreur.Vider();
  AXi = TypeAutorisationPersonnel{};
  CopierChampsParNom(ANet, AXi);
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationAutorisationPersonnel>(ANet.OrigineCreation, AErreur);
  AXi.Libelle = ANet.Libelle;
}

void ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2000& ANet, TypeAutorisationPersonnel& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  AErreur.Vider();
  AXi = TypeAutorisationPersonnel{};
  CopierChampsParNom(ANet, AXi);
  AXi.Libelle = TexteCourtBorne(ANet.Libelle);
  // The origin is worked out here from the bounded label, so the label has to be set first:
  // CLibelleProfil1 gives OCAPe_Pre_Profil1, another label gives OCAPe_Utilisateur.
  AXi.OrigineCreation = AXi.Libelle == CLibelleProfil1 ? OCAPe_Pre_Profil1 : OCAPe_Utilisateur;
}

}  // namespace qv

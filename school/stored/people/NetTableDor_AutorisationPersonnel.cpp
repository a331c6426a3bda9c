/*
 * Converts staff rights profiles between their stored records and the in-memory record. Each
 * layout has a free function that copies the fields of the same name, then settles the label and,
 * on reading, the origin. The two older layouts share ConvertirAncien for the reset and the copy,
 * and have no conversion back. The table members at the end only forward to these functions, so a
 * conversion rule is changed in the free function.
 */
#include "school/stored/people/NetTableDor_AutorisationPersonnel.h"

#include "school/stored/core/CopieChampsParNom.h"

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

namespace {

// An older profile: the record cleared and the fields of the same name; the caller sets the
// label and the origin.
template <class TNet>
void ConvertirAncien(const TNet& ANet, TypeAutorisationPersonnel& AXi, TRef<IErreur>& AErreur) {
  // Runs before the caller checks the origin, so an error found afterwards belongs to this record
  // and not to an earlier one.
  AErreur.Vider();
  // Without this reset, a right that the older layout lacks would keep whatever AXi held before
  // the call.
  AXi = TypeAutorisationPersonnel{};
  CopierChampsParNom(ANet, AXi);
}

}  // namespace

void ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2100& ANet, TypeAutorisationPersonnel& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  // Has to come first: it empties both AXi and AErreur, so an origin or an error set earlier would
  // be lost.
  ConvertirAncien(ANet, AXi, AErreur);
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationAutorisationPersonnel>(ANet.OrigineCreation, AErreur);
  AXi.Libelle = ANet.Libelle;
}

void ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2000& ANet, TypeAutorisationPersonnel& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur);
  AXi.Libelle = TexteCourtBorne(ANet.Libelle);
  // The origin is derived from the label, so the label is set on the line before. "Profil 1" gives
  // OCAPe_Pre_Profil1, while "Profil 10" gives OCAPe_Utilisateur.
  AXi.OrigineCreation = AXi.Libelle == CLibelleProfil1 ? OCAPe_Pre_Profil1 : OCAPe_Utilisateur;
}

// The stored tables call the conversions above.

void TNetAutorisationPersonnel::ConvertirNetEnXi(const TypeNetAutorisationPersonnel& ANet, TypeAutorisationPersonnel& AXi,
                                                 TRef<IErreur>& AErreur, Integer AFlag) {
  // The qv:: prefix is required: inside the member, the unqualified name finds the member itself,
  // which hides the free overloads. The type of ANet then picks the overload.
  qv::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag, *this);
}

void TNetAutorisationPersonnel::ConvertirXiEnNet(const TypeAutorisationPersonnel& AXi, TypeNetAutorisationPersonnel& ANet,
                                                 TRef<IErreur>& AErreur, Cardinal, Integer) {
  qv::ConvertirXiEnNet(AXi, ANet, AErreur, *this);
}

void TNetAutorisationPersonnelDorAvant2100::ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2100& ANet,
                                                             TypeAutorisationPersonnel& AXi, TRef<IErreur>& AErreur,
                                                             Integer AFlag) {
  qv::ConvertirNetEnXi(ANet, AXi, AErreur, static_cast<Byte>(AFlag), TResolveurIdent{});
}

void TNetAutorisationPersonnelDorAvant2000::ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2000& ANet,
                                                             TypeAutorisationPersonnel& AXi, TRef<IErreur>& AErreur,
                                                             Integer AFlag) {
  qv::ConvertirNetEnXi(ANet, AXi, AErreur, static_cast<Byte>(AFlag), TResolveurIdent{});
}

}  // namespace qv

/*
 * Translates an assignment between its stored record, which names the profile, the user and the
 * group by ident, and its in-memory record, which names them by number. Both directions start with
 * the general field copy, then walk one shared list of member pointers, so an entry added to that
 * list is converted both ways. The numbers come from the base's other in-memory tables, which must
 * therefore be filled before the assignments are read.
 */
#include "users/NetTableUTI_AffectationUtilisateur.h"

#include "store/ConversionsReferences.h"

namespace qv {

namespace {

// The references of an assignment: the stored table of the referenced articles, the ident in
// the stored record, the number in the in-memory record.
struct TReferenceAffectation {
  const char16_t* Donnee;
  Cardinal TypeNetAffectationUtilisateur::*Ident;
  Cardinal TypeAffectationUtilisateur::*Numero;
};
constexpr TReferenceAffectation ReferencesAffectation[] = {
    {CNomDonneeProfilServeur, &TypeNetAffectationUtilisateur::IdentProfilServeur,
     &TypeAffectationUtilisateur::NumeroProfilServeur},
    {CNomDonneeUtilisateur, &TypeNetAffectationUtilisateur::IdentUtilisateur,
     &TypeAffectationUtilisateur::NumeroUtilisateur},
    {CNomDonneeGroupeUtilisateurs, &TypeNetAffectationUtilisateur::IdentGroupeUtilisateurs,
     &TypeAffectationUtilisateur::NumeroGroupeUtilisateurs},
};

}  // namespace

void TNetAffectationUtilisateur::ConvertirNetEnXi(const TypeNetAffectationUtilisateur& ANet,
                                                  TypeAffectationUtilisateur& AXi, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The first flag is true here, but false for the DozeZod account of users and groups: an
  // assignment has to name an existing article in each of the three tables.
  for (const TReferenceAffectation& R : ReferencesAffectation)
    AXi.*R.Numero = IdentVersNumero(TableDonnee(R.Donnee), ANet.*R.Ident, true, 0, false, AErreur, this);
  AXi.Synchronise = true;
}

void TNetAffectationUtilisateur::ConvertirXiEnNet(const TypeAffectationUtilisateur& AXi,
                                                  TypeNetAffectationUtilisateur& ANet, TRef<IErreur>& AErreur,
                                                  Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  for (const TReferenceAffectation& R : ReferencesAffectation)
    ANet.*R.Ident = NumeroVersIdent(TableDonnee(R.Donnee), AXi.*R.Numero, true, 0, false, AErreur, this);
}

}  // namespace qv

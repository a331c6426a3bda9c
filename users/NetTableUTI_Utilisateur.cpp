#include "users/NetTableUTI_Utilisateur.h"

#include "store/ConversionsReferences.h"

namespace qv {

namespace {

// A user's stored record (either layout) into the in-memory record, the DozeZod account apart.
template <class TNet>
void ConvertirUtilisateurStocke(const TNet& ANet, TypeUtilisateur& AXi, TypeGenreUtilisateur AGenre) {
  AXi.Ident = ANet.Ident;
  AXi.GenreUtilisateur = AGenre;
  AXi.NomUtilisateur = ANet.NomUtilisateur;
  AXi.LoginUtilisateur.DepuisHexa(ANet.LoginUtilisateur);
  AXi.MotDePasse.DepuisHexa(ANet.MotDePasse);
  AXi.MDPModifiable = ANet.MDPModifiable;
  AXi.AdminPotentiel = ANet.AdminPotentiel;
  AXi.Email = ANet.Email;
  AXi.IdentifiantLDAP = ANet.IdentifiantLDAP;
  AXi.Synchronise = true;
}

}  // namespace

void TNetUtilisateur::ConvertirNetEnXi(const TypeNetUtilisateur& ANet, TypeUtilisateur& AXi, TRef<IErreur>& AErreur,
                                       Integer) {
  ConvertirUtilisateurStocke(
      ANet, AXi, EnumerationStockeeLue(ANet.GenreUtilisateur, GU_Standard, GU_Standard, u"GenreUtilisateur", AErreur));
  AXi.NumeroDozeZod = IdentVersNumero(TableDonnee(CNomDonneeDozeZod), ANet.IdentDozeZod, false, 0, false, AErreur, this);
}

void TNetUtilisateur::ConvertirXiEnNet(const TypeUtilisateur& AXi, TypeNetUtilisateur& ANet, TRef<IErreur>& AErreur,
                                       Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  ANet.GenreUtilisateur = static_cast<Cardinal>(AXi.GenreUtilisateur);
  ANet.NomUtilisateur = AXi.NomUtilisateur;
  ANet.LoginUtilisateur = AXi.LoginUtilisateur.EnHexa();
  ANet.MotDePasse = AXi.MotDePasse.EnHexa();
  ANet.MDPModifiable = AXi.MDPModifiable;
  ANet.AdminPotentiel = AXi.AdminPotentiel;
  ANet.Email = AXi.Email;
  ANet.IdentifiantLDAP = AXi.IdentifiantLDAP;
  ANet.IdentDozeZod = NumeroVersIdent(TableDonnee(CNomDonneeDozeZod), AXi.NumeroDozeZod, false, 0, false, AErreur, this);
}

void TNetUtilisateurAvant_3_0_1::ConvertirNetEnXi(const TypeNetUtilisateurAvant_3_0_1& ANet, TypeUtilisateur& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  ConvertirUtilisateurStocke(
      ANet, AXi, EnumerationStockeeLue(ANet.GenreUtilisateur, GU_Standard, GU_Standard, u"GenreUtilisateur", AErreur));
}

}  // namespace qv

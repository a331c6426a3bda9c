/*
 * Converts users between their stored layouts and the in-memory record. A template does the work
 * common to both layouts: the field copy, the kind, and the login and password decoded from
 * hexadecimal. The newer layout adds the DozeZod account and is the only one with a writing
 * direction here.
 */
#include "users/NetTableUTI_Utilisateur.h"

#include "store/ConversionsReferences.h"

namespace qv {

namespace {

// A user's stored record (either layout) into the in-memory record, the DozeZod account apart.
template <class TNet>
void ConvertirUtilisateurStocke(const TNetXiBaseUtilisateurs& ATable, const TNet& ANet, TypeUtilisateur& AXi,
                                TypeGenreUtilisateur AGenre, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.GenreUtilisateur = AGenre;
  // The digits are turned back into the ciphered bytes only; nothing is deciphered here. Writing
  // does the reverse with EnHexa, so both directions must keep the same encoding.
  AXi.LoginUtilisateur.DepuisHexa(ANet.LoginUtilisateur);
  AXi.MotDePasse.DepuisHexa(ANet.MotDePasse);
  AXi.Synchronise = true;
}

}  // namespace

void TNetUtilisateur::ConvertirNetEnXi(const TypeNetUtilisateur& ANet, TypeUtilisateur& AXi, TRef<IErreur>& AErreur,
                                       Integer) {
  ConvertirUtilisateurStocke(
      *this, ANet, AXi, EnumerationStockeeLue(ANet.GenreUtilisateur, GU_Standard, GU_Standard, u"GenreUtilisateur", AErreur),
      AErreur);
  // The account is optional, hence the false flag where assignments pass true. The DozeZod table
  // must be filled before the users for the ident to be found.
  AXi.NumeroDozeZod = IdentVersNumero(TableDonnee(CNomDonneeDozeZod), ANet.IdentDozeZod, false, 0, false, AErreur, this);
}

void TNetUtilisateur::ConvertirXiEnNet(const TypeUtilisateur& AXi, TypeNetUtilisateur& ANet, TRef<IErreur>& AErreur,
                                       Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreUtilisateur = static_cast<Cardinal>(AXi.GenreUtilisateur);
  ANet.LoginUtilisateur = AXi.LoginUtilisateur.EnHexa();
  ANet.MotDePasse = AXi.MotDePasse.EnHexa();
  ANet.IdentDozeZod = NumeroVersIdent(TableDonnee(CNomDonneeDozeZod), AXi.NumeroDozeZod, false, 0, false, AErreur, this);
}

void TNetUtilisateurAvant_3_0_1::ConvertirNetEnXi(const TypeNetUtilisateurAvant_3_0_1& ANet, TypeUtilisateur& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  ConvertirUtilisateurStocke(
      *this, ANet, AXi, EnumerationStockeeLue(ANet.GenreUtilisateur, GU_Standard, GU_Standard, u"GenreUtilisateur", AErreur),
      AErreur);
}

}  // namespace qv

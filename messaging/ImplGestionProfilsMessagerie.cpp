/*
 * Keeps the SMTP profiles in memory in a map keyed by identifier and mirrors them to one section
 * of the application's settings store. Charger merges the stored section into the map. Adding and
 * modifying check the name first, then change the map, and these two and deletion end in Ecrire,
 * which writes the map back. The free functions convert one profile to and from its XML element,
 * with the password encrypted and written in hexadecimal.
 */
#include "messaging/ImplGestionProfilsMessagerie.h"

#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/ChiffrementChaine.h"
#include "core/systeme/QVFactoryGUID.h"

namespace qv {

QV_RESOURCESTRING(SProfilsMessagerieNonEnregistres, u"Les profils de messagerie n'ont pas pu être enregistrés.")

namespace {

String Booleen(bool AValeur) { return AValeur ? u"true" : u"false"; }

// Only the text "true", in any case, gives true; an absent element or a text such as "1" gives
// false.
bool LireBooleen(const TNoeudXml& AProfil, StringView ANom) {
  String T;
  return TexteEnfant(AProfil, ANom, T) && ComparerChainesSansCasse(T, u"true") == 0;
}

// An absent, non-numeric or out-of-range text gives 0: "3000000000" exceeds INT32_MAX, so it reads
// as 0 instead of being truncated by the cast.
Integer LireEntier(const TNoeudXml& AProfil, StringView ANom) {
  String T;
  Int64 N = 0;
  if (!TexteEnfant(AProfil, ANom, T) || !EssayerEntierDecimal(T, N, INT32_MIN, INT32_MAX)) return 0;
  return static_cast<Integer>(N);
}

String LireTexte(const TNoeudXml& AProfil, StringView ANom) {
  String T;
  TexteEnfant(AProfil, ANom, T);
  return T;
}

// Two hexadecimal digits make one byte, so 32 digits fill a 16-byte buffer. An empty text, an odd
// length or an invalid digit yields an empty password, and the rest of the profile still loads.
String LireMotDePasse(const TNoeudXml& AProfil) {
  const String Hexa = LireTexte(AProfil, u"MOTDEPASSE");
  if (Hexa.empty() || Hexa.size() % 2 != 0) return {};
  TBytes Tampon(Hexa.size() / 2);
  if (!HexaVersBin(Hexa, Tampon.data(), static_cast<Integer>(Tampon.size()))) return {};
  return DechiffrerMotDePasse(Tampon);
}

TypeProfilMessagerie LireProfil(const TNoeudXml& E) {
  TypeProfilMessagerie P;
  // IDENTIFIANTPROFIL is the profile's key in the map, whereas IDENTIFIANT below is the SMTP
  // account name.
  P.Identifiant = LireTexte(E, u"IDENTIFIANTPROFIL");
  P.Nom = LireTexte(E, u"NOM");
  TypeParametresSmtp& S = P.Parametres;
  S = TypeParametresSmtp();
  S.NomServeur = LireTexte(E, u"NOMSERVEUR");
  S.PortIpServeur = LireEntier(E, u"PORTIPSERVEUR");
  S.AvecAuthentification = LireBooleen(E, u"AVECAUTHENTIFICATION");
  S.Identifiant = LireTexte(E, u"IDENTIFIANT");
  S.MotDePasse = LireMotDePasse(E);
  S.TLSImplicite = LireBooleen(E, u"TLSIMPLICITE");
  S.IgnorerStartTls = LireBooleen(E, u"IGNORERSTARTTLS");
  S.TimeOut = LireEntier(E, u"TIMEOUT");
  return P;
}

// The element names must stay identical to those LireProfil reads, since a name found on one side
// only loses its value at the next load.
void EcrireProfil(TNoeudXml& ASection, const TypeProfilMessagerie& P) {
  TNoeudXml E = ASection.AjouterElement(u"PROFIL");
  const TypeParametresSmtp& S = P.Parametres;
  const TBytes MotDePasse = ChiffrerMotDePasse(S.MotDePasse);
  AjouterEnfantTexte(E, u"IDENTIFIANTPROFIL", P.Identifiant);
  AjouterEnfantTexte(E, u"NOM", P.Nom);
  AjouterEnfantTexte(E, u"NOMSERVEUR", S.NomServeur);
  AjouterEnfantTexte(E, u"PORTIPSERVEUR", IntToStr(S.PortIpServeur));
  AjouterEnfantTexte(E, u"AVECAUTHENTIFICATION", Booleen(S.AvecAuthentification));
  AjouterEnfantTexte(E, u"IDENTIFIANT", S.Identifiant);
  AjouterEnfantTexte(E, u"MOTDEPASSE", BinVersHexa(MotDePasse.data(), static_cast<Integer>(MotDePasse.size())));
  AjouterEnfantTexte(E, u"TLSIMPLICITE", Booleen(S.TLSImplicite));
  AjouterEnfantTexte(E, u"IGNORERSTARTTLS", Booleen(S.IgnorerStartTls));
  AjouterEnfantTexte(E, u"TIMEOUT", IntToStr(S.TimeOut));
}

// The profile as the store keeps it: the server part only.
TypeProfilMessagerie Garde(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) {
  // The key given by the caller replaces whatever identifier AProfil carries, so the map's key and
  // the stored Identifiant agree.
  return {AIdentifiant, AProfil.Nom, PartieServeur(AProfil.Parametres)};
}

}  // namespace

// Copies field by field into a fresh value, so sender, reply and copy fields keep their defaults.
// A new setting to be kept must be added here, in LireProfil and in EcrireProfil.
TypeParametresSmtp PartieServeur(const TypeParametresSmtp& A) {
  TypeParametresSmtp P;
  P.NomServeur = A.NomServeur;
  P.PortIpServeur = A.PortIpServeur;
  P.AvecAuthentification = A.AvecAuthentification;
  P.Identifiant = A.Identifiant;
  P.MotDePasse = A.MotDePasse;
  P.TLSImplicite = A.TLSImplicite;
  P.IgnorerStartTls = A.IgnorerStartTls;
  P.TimeOut = A.TimeOut;
  return P;
}

TRef<IGestionProfilsMessagerie> GetGestionProfilsMessagerie() {
  return Supports<IGestionProfilsMessagerie>(TSingletonDictionnaireExtensions::GetExtension(IGestionProfilsMessagerie::IID));
}

TGestionProfilsMessagerie::TGestionProfilsMessagerie(bool ALiberationAutomatique,
                                                     TRef<IPersistanceParametresApplicatif> APersistance)
    : TObjetInterfacable(ALiberationAutomatique), FPersistance(std::move(APersistance)) {
  Charger();
}

void TGestionProfilsMessagerie::Charger() {
  // Without a settings store the profiles live in memory only; Ecrire makes the same test.
  if (!FPersistance) return;
  const TNoeudXml Section = EnfantNomme(FPersistance->GetRacine(), CSectionProfilsMessagerie);
  if (Section.EstNul()) return;
  for (const TNoeudXml& E : Section.Enfants()) {
    if (!E.EstElement() || E.Nom() != u"PROFIL") continue;
    TypeProfilMessagerie P = LireProfil(E);
    // An element without an identifier has no key and is skipped.
    if (P.Identifiant.empty()) continue;
    // The key is read before the assignment moves P's content. If two elements share an
    // identifier, the later one wins.
    FProfils[P.Identifiant] = std::move(P);
  }
}

TArrayProfilMessagerie TGestionProfilsMessagerie::RecupererListe() {
  TArrayProfilMessagerie L;
  L.reserve(FProfils.size());
  for (const auto& [Identifiant, P] : FProfils) L.push_back(P);
  return L;
}

void TGestionProfilsMessagerie::VerifierNom(const String& AIdentifiant, const String& ANom) const {
  // The profile being modified is excluded from the comparison, so renaming "Bureau" to "BUREAU"
  // is accepted for itself but refused for another profile.
  for (const auto& [Identifiant, P] : FProfils)
    if (Identifiant != AIdentifiant && ComparerChainesSansCasse(P.Nom, ANom) == 0)
      throw Exception(Texte(SProfilMessagerieExisteDeja, {ANom}));
}

void TGestionProfilsMessagerie::AjouterProfil(const TypeProfilMessagerie& AProfil) {
  // Checked before the map is touched, so a refused name leaves the profiles unchanged.
  VerifierNom({}, AProfil.Nom);
  const String Identifiant = TQVFactoryGUID::CreateGUID();
  FProfils[Identifiant] = Garde(Identifiant, AProfil);
  Ecrire();
}

void TGestionProfilsMessagerie::ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) {
  VerifierNom(AIdentifiant, AProfil.Nom);
  FProfils[AIdentifiant] = Garde(AIdentifiant, AProfil);
  Ecrire();
}

void TGestionProfilsMessagerie::SupprimerProfil(const String& AIdentifiant) {
  // Erasing an unknown identifier does nothing, yet the section is still written and a failed save
  // still raises.
  FProfils.erase(AIdentifiant);
  Ecrire();
}

void TGestionProfilsMessagerie::Ecrire() {
  if (!FPersistance) return;
  TNoeudXml Section;
  FPersistance->DeclarerSection(CSectionProfilsMessagerie, 1, Section, true);
  for (const auto& [Identifiant, P] : FProfils) EcrireProfil(Section, P);
  // Turns the store's false result into an exception, which reaches the caller of the add, modify
  // or delete.
  if (!FPersistance->Enregistrer()) throw Exception(Texte(SProfilsMessagerieNonEnregistres));
}

}  // namespace qv

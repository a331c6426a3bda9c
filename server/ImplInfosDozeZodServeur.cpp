/*
 * Keeps one settings record in step between the application store, memory and the connected client
 * programs. The server's object fills FInfos from the store when it is built; each SetInfos then
 * replaces FInfos, writes the section and sends a network order carrying a copy. On the receiving
 * side Traiter hands that copy to whatever object is published in the extension dictionary, so
 * publication must come first for an order to have any effect.
 */
#include "server/ImplInfosDozeZodServeur.h"

#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "server/ChargementProxiesBaseServeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeChangementsInfosDozeZod, TCommandeReseau)

namespace {

// Lire and Ecrire share these names. Renaming one leaves the value in existing stores unread, and
// its field then stays empty or false.
constexpr StringView CSectionDozeZod = u"DOZEZOD";
constexpr StringView CElementActif = u"ACTIF";
constexpr StringView CElementNomDomaine = u"NOMDOMAINE";
constexpr StringView CElementCodeSiteID = u"CODESITEID";
constexpr StringView CElementEmpreinteCertificat = u"EMPREINTECERTIFICAT";
constexpr Integer CVersionSectionDozeZod = 1;
// The order's target: the logged-in connections of the client programs' interlocutor.
constexpr Integer CCibleClientsLoguesDozeZod = 64;

}  // namespace

TInfosDozeZodServeur::TInfosDozeZodServeur(TRef<IPersistanceParametresApplicatif> APersistance)
    : TInfosDozeZod(true), FPersistance(std::move(APersistance)) {
  Lire();
}

// Without a store or a root it returns before touching FInfos. With a root but no section, FInfos
// has already been reset, so the settings are inactive with empty texts.
void TInfosDozeZodServeur::Lire() {
  if (!FPersistance || FPersistance->GetRacine().EstNul()) return;
  TNoeudXml Section;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  FInfos = {};
  if (!FPersistance->ChercherSection(String(CSectionDozeZod), Section, Version, DepuisCollecteur)) return;
  String Actif;
  // Both conditions count: "TRUE" gives true, while "1" or a missing element gives false.
  FInfos.Actif = TexteEnfant(Section, CElementActif, Actif) && MinusculesAscii(Actif) == u"true";
  TexteEnfant(Section, CElementNomDomaine, FInfos.NomDomaine);
  TexteEnfant(Section, CElementCodeSiteID, FInfos.CodeSiteID);
  TexteEnfant(Section, CElementEmpreinteCertificat, FInfos.EmpreinteCertificat);
  // A section the previous version's collected settings gave becomes the store's own.
  if (DepuisCollecteur) Ecrire();
}

void TInfosDozeZodServeur::Ecrire() {
  if (!FPersistance || FPersistance->GetRacine().EstNul()) return;
  TNoeudXml Section;
  FPersistance->DeclarerSection(String(CSectionDozeZod), CVersionSectionDozeZod, Section, true);
  AjouterEnfantTexte(Section, CElementActif, FInfos.Actif ? u"true" : u"false");
  AjouterEnfantTexte(Section, CElementNomDomaine, FInfos.NomDomaine);
  AjouterEnfantTexte(Section, CElementCodeSiteID, FInfos.CodeSiteID);
  AjouterEnfantTexte(Section, CElementEmpreinteCertificat, FInfos.EmpreinteCertificat);
  FPersistance->Enregistrer();
}

// Memory and store are updated before the send, so the change is kept even when there is no
// manager or no interlocutor to send through.
void TInfosDozeZodServeur::SetInfos(const TypeInfosDozeZod& AInfos) {
  FInfos = AInfos;
  Ecrire();
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  const TRef<IInterlocuteur> Interlocuteur =
      Gestionnaire ? Gestionnaire->GetInterlocuteur(CGenreInterlocuteurProgrammes) : TRef<IInterlocuteur>();
  if (!Interlocuteur) return;
  // The order holds its own copy of FInfos, so a later SetInfos does not alter what this one
  // carries.
  auto* Ordre = Construire<TCommandeChangementsInfosDozeZod>(Interlocuteur, FInfos);
  const TObjetPossede Objet(Posseder(Ordre));
  TRef<IResultat> Resultat;
  Ordre->Executer(&TComportementAsynchrone::Instance(), CCibleClientsLoguesDozeZod, Resultat);
}

TRef<IInfosDozeZod> GetInfosDozeZod() {
  return Supports<IInfosDozeZod>(TSingletonDictionnaireExtensions::GetExtension(IInfosDozeZod::IID));
}

// The object is built as an argument, so its constructor has read the store before the settings
// become reachable.
void PublierInfosDozeZodServeur(TRef<IPersistanceParametresApplicatif> APersistance) {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInfosDozeZod::IID,
      TRef<IInterface>(static_cast<IInfosDozeZod*>(Creer<TInfosDozeZodServeur>(std::move(APersistance)).get())));
}

void RetirerInfosDozeZodServeur() { TSingletonDictionnaireExtensions::SupprimerExtension(IInfosDozeZod::IID); }

// The order of these writes is the wire format and must match DeserialiserRequete. The thumbprint
// goes before the site code, unlike in the store's section; as both are strings, swapping them on
// one side would exchange the values without an error.
void TCommandeChangementsInfosDozeZod::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireBooleen(FInfos.Actif);
  AFormatter->EcrireChaine(FInfos.NomDomaine);
  AFormatter->EcrireChaine(FInfos.EmpreinteCertificat);
  AFormatter->EcrireChaine(FInfos.CodeSiteID);
}

void TCommandeChangementsInfosDozeZod::DeserialiserRequete(IFormatter* AFormatter,
                                                            const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireBooleen(FInfos.Actif);
  AFormatter->LireChaine(FInfos.NomDomaine);
  AFormatter->LireChaine(FInfos.EmpreinteCertificat);
  AFormatter->LireChaine(FInfos.CodeSiteID);
}

// The dynamic_cast recognises the server by the type of its published object. Without it, a
// received order would reach the server's SetInfos, rewrite the store and be sent out again.
void TCommandeChangementsInfosDozeZod::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  const TRef<IInfosDozeZod> Infos = GetInfosDozeZod();
  if (!Infos) return;
  if (dynamic_cast<TInfosDozeZodServeur*>(Infos.get())) throw Exception(Texte(SChangementsInfosDozeZodRefuses));
  Infos->SetInfos(FInfos);
}

}  // namespace qv

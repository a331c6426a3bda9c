// The letter templates: created with their document, changed field by field, their document
// renamed, replaced, restored from its original or handed to a client, deleted once deletable with
// every record that named them cleared.
#include "school/services/communication/ServiceLettreType.h"

#include <filesystem>

#include "core/ordres/ProxyServiceInvocable.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/core/ServiceNaturePunition.interface.h"
#include "school/services/core/ServiceNatureSanction.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/core/ServiceSuiviStage.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "services/ControleDroitsAppels.h"
#include "services/ResultatsServices.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace fs = std::filesystem;

// Keeps each letter template and the document it refers to in step across two stores, the
// templates' table and the external files' service. Operations that touch both run inside
// DansTransaction, and the common class's methods call one another there, so levels nest. A
// template points at its document by NumeroFichierExterne and at its follow-up by an ident, which
// is not the template's number. Deletion goes through the virtual AvantSuppression, which must run
// while the record still exists: the common class unlinks the other templates, then the school's
// class unlinks the rest of the base. Creation writes the document first, because the record needs
// its number.
QV_DEFINIR_CLASSE(TServiceLettreTypeCP, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceLettreType, TServiceLettreTypeCP)

namespace {

// The genre of the templates' documents among the external files.
constexpr Cardinal cGenreLettresTypes = 2;

// A name without what follows its last "." (after its last folder delimiter).
String SansExtension(const String& ANom) {
  // Both positions are taken from the end, so only the last extension goes: "retard.1.rtf" gives
  // "retard.1". Either kind of slash counts as a folder delimiter.
  const size_t Point = ANom.find_last_of(u'.');
  const size_t Dossier = ANom.find_last_of(u"\\/");
  // A dot that belongs to a folder is no extension: in "modeles.v2\convocation" the dot is at 7
  // and the delimiter at 10, so the name comes back whole. A name without any dot does too.
  if (Point == String::npos || (Dossier != String::npos && Point < Dossier)) return ANom;
  // The folder part, if there is one, stays in front: "relances\retard.rtf" gives
  // "relances\retard".
  return ANom.substr(0, Point);
}

// Raises a result given only by its type, for failures that carry no further detail. Being
// noreturn, it can end a branch as a throw would, and the code after the call may rely on the test
// that led to it.
template <class TResultatLeve>
[[noreturn]] void LeverResultat() {
  // The reference holds the result while Lever runs on it.
  const TRef<IResultat> R(Construire<TResultatLeve>(true));
  R->Lever();
  // Keeps the noreturn promise whatever Lever's own declaration says: a noreturn function that
  // reached its closing brace would be undefined behaviour.
  throw EResultat(R);  // not reached: Lever raises
}

}  // namespace

// Keeps the two table pointers without owning them and registers nothing; the derived constructor
// does the registering. The school's table arrives here as its common type, which is how the
// shared operations work on it.
TServiceLettreTypeCP::TServiceLettreTypeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                           TXiLettreTypeCP* ALettresTypes, TXiFichierExterne* AFichiersExternes)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FLettresTypes(ALettresTypes), FFichiersExternes(AFichiersExternes) {}

// Looked up in the list at each call and not kept in a field, so constructing this service does
// not require the external files' service to be registered already.
TRef<IServiceFichierExterne> TServiceLettreTypeCP::FichiersExternes() const {
  return ServiceRecense<IServiceFichierExterne>(ListeProxies());
}

// Reads before writing, so a template already marked causes no change to the base; this matters
// when a document is fetched again and again. The write takes the path without the modifiable
// check, so the mark can also be set on a template whose title may not be changed.
void TServiceLettreTypeCP::MarquerFichierPresent(Cardinal ANumeroLettreType) {
  if (FLettresTypes->Lire(ANumeroLettreType).FichierPresent) return;
  ModifierArticleExistant(FLettresTypes, ANumeroLettreType, [](TypeLettreTypeCP& L) { L.FichierPresent = true; });
}

// The check comes before the level opens, so a refused template has neither its document nor its
// title touched. With "convocation.rtf" the document takes that name and the title becomes
// "convocation".
TRef<IResultat> TServiceLettreTypeCP::ModifierNomFichier(Cardinal ANumeroLettreType, const String& ANomFichier) {
  VerifierArticleModifiable(FLettresTypes, ANumeroLettreType);
  DansTransaction(this, [&] {
    // The rename goes first because it may refuse the name; the title is then not reached. The
    // document's number is read from the record, since callers know only the template's number.
    FichiersExternes()->ModifierNomFichier(FLettresTypes->Lire(ANumeroLettreType).NumeroFichierExterne, ANomFichier);
    ModifierLibelle(ANumeroLettreType, SansExtension(ANomFichier));
    MarquerFichierPresent(ANumeroLettreType);
  });
  return nullptr;
}

// Also the common path for RestaurerLettreOriginale and ModifierEnregistrementStreamFichier, which
// differ by the last argument. Unlike the rename, it asks for the template's existence and not for
// the modifiable check.
TRef<IResultat> TServiceLettreTypeCP::ModifierStreamFichier(Cardinal ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                                            Boolean AFichierPhysiqueSeulement) {
  if (!AStreamFichier) LeverContexteIncorrect();
  const TypeLettreTypeCP L = FLettresTypes->Lire(ANumeroLettreType);
  DansTransaction(this, [&] {
    FichiersExternes()->ModifierFichier(L.NumeroFichierExterne, AStreamFichier, AFichierPhysiqueSeulement);
    MarquerFichierPresent(ANumeroLettreType);
  });
  return nullptr;
}

// Splits into two steps what ModifierStreamFichier does in one when its last argument is false:
// true leaves the article alone, then ModifierEnregistrement fills it from the same stream.
// ModifierStreamFichier opens its own level inside this one.
TRef<IResultat> TServiceLettreTypeCP::ModifierEnregistrementStreamFichier(Cardinal ANumeroLettreType,
                                                                          TFluxSerialisable* AStreamFichier) {
  // ModifierStreamFichier makes the same test, but here a null stream is refused before a level is
  // opened.
  if (!AStreamFichier) LeverContexteIncorrect();
  DansTransaction(this, [&] {
    ModifierStreamFichier(ANumeroLettreType, AStreamFichier, true);
    FichiersExternes()->ModifierEnregistrement(FLettresTypes->Lire(ANumeroLettreType).NumeroFichierExterne, AStreamFichier);
  });
  return nullptr;
}

// The field is named by a member pointer, so ModifierChampVerifie does both the check and the
// write. ModifierNomFichier comes through here as well, so a title drawn from a file name meets
// the same check as one typed by a user.
TRef<IResultat> TServiceLettreTypeCP::ModifierLibelle(Cardinal ANumeroLettreType, const String& ALibelle) {
  ModifierChampVerifie(FLettresTypes, ANumeroLettreType, &TypeLettreTypeCP::Libelle, ALibelle);
  return nullptr;
}

// Takes the follow-up's ident, not its number; IdentDeNumero gives one from the other. 0 means no
// follow-up, and is what AvantSuppression writes when the follow-up is deleted.
TRef<IResultat> TServiceLettreTypeCP::ModifierIdentLettreTypeSuivante(Cardinal ANumeroLettreType,
                                                                      Cardinal AIdentLettreTypeSuivante) {
  ModifierArticleExistant(FLettresTypes, ANumeroLettreType,
                          [&](TypeLettreTypeCP& L) { L.IdentLettreTypeSuivante = AIdentLettreTypeSuivante; });
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::ModifierDelaiLettreTypeSuivante(Cardinal ANumeroLettreType,
                                                                      Cardinal ADelaiLettreTypeSuivante) {
  ModifierArticleExistant(FLettresTypes, ANumeroLettreType,
                          [&](TypeLettreTypeCP& L) { L.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante; });
  return nullptr;
}

TRef<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefaut(Cardinal ANumeroLettreType, Boolean AProposeeParDefaut) {
  ModifierArticleExistant(FLettresTypes, ANumeroLettreType,
                          [&](TypeLettreTypeCP& L) { L.ProposeeParDefaut = AProposeeParDefaut; });
  return nullptr;
}

// Each number goes through the single setter. Its returned value can be ignored because a failure
// is raised, never returned; AOption is passed on as received.
TRef<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefautTableau(const TCardinalDynArray& ATableauLettresTypes,
                                                                       Boolean AProposeeParDefaut,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FLettresTypes, TGenreOperationTableau::Modification, ATableauLettresTypes, AOption,
                          [&](Cardinal N) { ModifierProposeeParDefaut(N, AProposeeParDefaut); });
}

// The one operation of these two classes that can take the mark off: the others only ever set it.
TRef<IResultat> TServiceLettreTypeCP::ModifierFichierPresent(Cardinal ANumeroLettreType, Boolean AFichierPresent) {
  ModifierArticleExistant(FLettresTypes, ANumeroLettreType, [&](TypeLettreTypeCP& L) { L.FichierPresent = AFichierPresent; });
  return nullptr;
}

// 0 stands for no header, the value Creer gives a new template.
TRef<IResultat> TServiceLettreTypeCP::ModifierEntete(Cardinal ANumeroLettreType, Cardinal ANumeroEntete) {
  ModifierChampVerifie(FLettresTypes, ANumeroLettreType, &TypeLettreTypeCP::NumeroEntete, ANumeroEntete);
  return nullptr;
}

// Reads the original wholly into memory, then hands it to ModifierStreamFichier as if a client had
// sent it. Each test that can fail comes before that call, so a missing folder, a missing original
// or an oversized one leaves the current document as it was.
TRef<IResultat> TServiceLettreTypeCP::RestaurerLettreOriginale(Cardinal ANumeroLettreType) {
  const TypeLettreTypeCP L = FLettresTypes->Lire(ANumeroLettreType);
  DansTransaction(this, [&] {
    const String Originaux = FFichiersExternes->GetRepertoireOriginauxDeGenre(cGenreLettresTypes);
    std::error_code E;
    // With the error code argument, a path that cannot be examined answers false instead of
    // throwing a filesystem exception, so it ends in the same result as a missing folder.
    if (Originaux.empty() || !fs::is_directory(detail::CheminSysteme(Originaux), E))
      LeverResultat<TResultatRepertoireLettresOriginalesInexistant>();
    // The stored name stays inside the originals' folder, as it stays inside its genre's root.
    const TypeFichierExterne F = FFichiersExternes->Lire(L.NumeroFichierExterne);
    // An empty answer means that the relative name leads out of the originals' folder; the call is
    // then refused before the disk is asked about that path.
    const String Original = CheminContenuDansRacine(Originaux, F.CheminRelatif);
    if (Original.empty()) LeverContexteIncorrect();
    // A folder bearing the document's name is not a regular file and counts as a missing original.
    if (!fs::is_regular_file(detail::CheminSysteme(Original), E)) LeverResultat<TResultatLettreOriginaleInexistante>();
    TFluxSerialisable Flux;
    {
      // Other readers are admitted but writers are kept out, so the size read next stays true
      // during the copy. The inner block closes the file before the document is written.
      TFileStream Fichier(Original, fmOpenRead | fmShareDenyWrite);
      const Int64 Taille = Fichier.GetSize();
      // Tested before the copy because the whole content goes into memory. A file of exactly
      // CTailleMaximale bytes passes; a negative size is treated as a read failure.
      if (Taille < 0 || Taille > TServiceCPFichierExterne::CTailleMaximale)
        TResultatFichierExterne::LeverErreur(CRFEX_ErreurCopieFlux, Original);
      // An empty original skips the copy and goes on as an empty stream.
      if (Taille > 0) Flux.CopyFrom(Fichier, Taille);
    }
    // The copy leaves the position at the end; without going back to 0, a reader starting from the
    // current position would find nothing.
    Flux.SetPosition(0);
    // false has the document's article updated along with the file, since the original may differ
    // in size and checksum from what it replaces.
    ModifierStreamFichier(ANumeroLettreType, &Flux, false);
  });
  return nullptr;
}

// Follow-ups are linked by ident, so the number is converted first. For a template of ident 40,
// those whose IdentLettreTypeSuivante is 40 get 0.
void TServiceLettreTypeCP::AvantSuppression(Cardinal ANumeroLettreType) {
  const Cardinal Ident = FLettresTypes->IdentDeNumero(ANumeroLettreType);
  // 0 is also the value of "no follow-up": searching for it would bring back the templates that
  // have none.
  if (Ident == 0) return;
  // A template that names itself as its follow-up is left out, as its record is about to go.
  for (const Cardinal N : FLettresTypes->GetListeNumerosParLettreTypeSuivante(Ident))
    if (N != ANumeroLettreType) ModifierIdentLettreTypeSuivante(N, 0);
}

// The hook is virtual: called from here, it runs the school's version, which clears the rest of
// the base too. It must precede the record's deletion, since it still reads the template's ident
// from the table.
TRef<IResultat> TServiceLettreTypeCP::Supprimer(Cardinal ANumeroLettreType) {
  VerifierArticleSupprimable(FLettresTypes, ANumeroLettreType);
  // Read now because the record, the only place here that holds this number, is gone by the time
  // the document is deleted.
  const Cardinal Fichier = FLettresTypes->Lire(ANumeroLettreType).NumeroFichierExterne;
  DansTransaction(this, [&] {
    AvantSuppression(ANumeroLettreType);
    FLettresTypes->Supprimer(ANumeroLettreType);
    // The document goes last, once no template record points at it. A template with number 0, or
    // whose article has already disappeared, can still be deleted.
    if (Fichier != 0 && FFichiersExternes->ArticleExiste(Fichier)) FichiersExternes()->SupprimerFichier(Fichier, true);
  });
  return nullptr;
}

// Each element goes through Supprimer, so it gets the deletable check, the hook and the document's
// removal just as a single deletion does.
TRef<IResultat> TServiceLettreTypeCP::SupprimerTableau(const TCardinalDynArray& ATableauLettresTypes,
                                                       TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FLettresTypes, ATableauLettresTypes, AOption, [&](Cardinal N) { Supprimer(N); });
}

// Filtering first keeps the built-in templates from being reported as failed elements: with 1
// built in and 2 and 3 deletable, only 2 and 3 are passed on. The numbers are gathered in a
// separate array, so the table is not being walked while records leave it.
TRef<IResultat> TServiceLettreTypeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  TCardinalDynArray Numeros;
  for (const Cardinal N : FLettresTypes->ListeNumeros())
    if (FLettresTypes->EstSupprimable(N)) Numeros.push_back(N);
  return SupprimerTableau(Numeros, AOption);
}

// Both tables are taken from the base and passed up. Each interface registered needs its
// conversions declared too, hence the pairs below.
TServiceLettreType::TServiceLettreType(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceLettreTypeCP(AListeProxies, ABase, TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiFichierExterne>(ABase)) {
  Recenser<IServiceLettreType>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceLettreType, AListeProxies, ABase);
  // Another service of the list may already answer for the common interface; it then keeps it.
  if (!AListeProxies->ProxyRecense(IServiceLettreTypeCP::IID)) {
    Recenser<IServiceLettreTypeCP>(-1);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceLettreTypeCP, AListeProxies, ABase);
  }
  // A document is fetched while another client holds the base in exclusive mode (4) as by the
  // one that holds it (8).
  const TRef<TProxyAutoServiceInvocable> Proxy = TProxyAutoServiceInvocable::Creer<IServiceLettreTypeServeur>();
  // The proxy is built by hand because this authorisation has to be set on it before it is
  // registered. 12 is 4 + 8. The operation is designated by its name as text, so renaming the
  // method means changing this string as well, and the compiler will not point it out.
  Proxy->DefinirAutorisationsSpeciales(u"RecupererStreamFichier", 12);
  RecenserProxy(IServiceLettreTypeServeur::IID, Proxy, MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceLettreTypeServeur, AListeProxies, ABase);
}

// Document and record are created in the same level, so a record refused by the table's checks is
// raised through the level that also holds the new document.
TRef<IResultat> TServiceLettreType::Creer(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                                          TypeOrigineCreationLettreType AOrigineCreation, const String& ALibelle,
                                          TypeCategorieMessage ACategorie, Cardinal AIdentLettreTypeSuivante,
                                          Cardinal ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                                          TypeGenreIndividuMessage AGenreDestinataire,
                                          TypeGenreIndividuMessage AGenreCible, Boolean AProposeeParDefaut,
                                          TypeProduitsMessage AProduitsUtilisateurs,
                                          TypeOptionsVisibiliteMessage AOptionsVisibilite, Cardinal& ANumeroCree) {
  // Set before the first test, so a call refused for its arguments leaves 0 and not the caller's
  // old value.
  ANumeroCree = 0;
  if (ANomFichier.empty() || !AStreamFichier) LeverContexteIncorrect();
  DansTransaction(this, [&] {
    Cardinal Fichier = 0;
    // Has to come first: Fichier receives the number that the record stores below.
    FichiersExternes()->CreerFichier(TXiLettreTypeCP::NomFichierExterne(ANomFichier), cGenreLettresTypes, AStreamFichier,
                                     Fichier);
    // The function starts from the table's initial record, so a field not assigned here keeps its
    // initial value.
    ANumeroCree = CreerArticleVide(FLettresTypes, [&](TypeLettreTypeCP& L) {
      // The fields with a leading underscore hold the integer form of an enumeration or set, hence
      // the conversions; the others take the argument as it is.
      L._OrigineCreation = OrigineCreationLettreTypeVersEntier(AOrigineCreation);
      L.Libelle = ALibelle;
      L._Categorie = CategorieMessageVersEntier(ACategorie);
      L.IdentLettreTypeSuivante = AIdentLettreTypeSuivante;
      L.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante;
      L.NumeroFichierExterne = Fichier;
      L.DateCreation = ADateCreation;
      L._GenreDestinataire = GenreIndividuMessageVersEntier(AGenreDestinataire);
      L._GenreCible = GenreIndividuMessageVersEntier(AGenreCible);
      L.ProposeeParDefaut = AProposeeParDefaut;
      L.ProduitsUtilisateurs = AProduitsUtilisateurs;
      L._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
      L.FichierPresent = true;
      L.EstExtrait = true;
      L.NumeroEntete = 0;
    });
  });
  return nullptr;
}

// Stores the category through the same conversion as Creer; the two must stay alike for the field
// to be read back properly.
TRef<IResultat> TServiceLettreType::ModifierCategorie(Cardinal ANumeroLettreType, TypeCategorieMessage ACategorie) {
  ModifierChampVerifie(FLettresTypes, ANumeroLettreType, &TypeLettreTypeCP::_Categorie, CategorieMessageVersEntier(ACategorie));
  return nullptr;
}

// The content is copied before anything is marked, so a document that cannot be read does not end
// up marked present.
TRef<IResultat> TServiceLettreType::RecupererStreamFichier(Cardinal ANumeroLettreType, TFluxSerialisable* AStreamFichier) {
  if (!AStreamFichier) LeverContexteIncorrect();
  const TypeLettreTypeCP L = FLettresTypes->Lire(ANumeroLettreType);
  CopierContenuFichierExterne(*FichiersExternes(), L.NumeroFichierExterne, *AStreamFichier);
  // A connection that may only read (a consultation one) gets the document without the mark: its
  // call would otherwise change the base and be refused after having read it.
  if (VerifierAppelEnCours()) MarquerFichierPresent(ANumeroLettreType);
  return nullptr;
}

// Runs within the level opened by Supprimer, before the record goes. The common part deals in
// idents; the calls below look for the template's number. A new table with a field naming a
// template needs its own call here, or its records would keep the number of a deleted one.
void TServiceLettreType::AvantSuppression(Cardinal ANumeroLettreType) {
  TServiceLettreTypeCP::AvantSuppression(ANumeroLettreType);
  TBaseXi* B = BaseXi();
  const TListeProxiesServicesInvocables* L = ListeProxies();
  const Cardinal N = ANumeroLettreType;
  // Selects the records whose field equals N and has their service clear it: if letters 12 and 30
  // name template 7, deleting 7 leaves both without a template. Going through the service and not
  // the table keeps that service's own handling of the change.
  RetirerNumeroDes<TXiLettreEnvoyee, IServiceLettreEnvoyee>(B, L, &TypeLettreEnvoyeeCP::NumeroLettreType, N,
                                                            &IServiceLettreEnvoyee::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiAbsenceEleve, IServiceAbsenceEleve>(B, L, &TypeAbsenceEleve::NumeroLettreType, N,
                                                          &IServiceAbsenceEleve::ModifierLettreTypeTableau);
  // An absence can name two templates, the second in its own field with its own setter. One that
  // names N in both is handled by both passes.
  RetirerNumeroDes<TXiAbsenceEleve, IServiceAbsenceEleve>(B, L, &TypeAbsenceEleve::NumeroLettreTypeEntreprise, N,
                                                          &IServiceAbsenceEleve::ModifierLettreTypeEntrepriseTableau);
  RetirerNumeroDes<TXiAbsenceInternat, IServiceAbsenceInternat>(B, L, &TypeAbsenceInternat::NumeroLettreType, N,
                                                                &IServiceAbsenceInternat::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiAbsenceRepas, IServiceAbsenceRepas>(B, L, &TypeAbsenceRepas::NumeroLettreType, N,
                                                          &IServiceAbsenceRepas::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiMotifAbsenceEleve, IServiceMotifAbsenceEleve>(B, L, &TypeMotifAbsenceEleve::NumeroLettreType, N,
                                                                    &IServiceMotifAbsenceEleve::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiMotifRetard, IServiceMotifRetard>(B, L, &TypeMotifRetard::NumeroLettreType, N,
                                                        &IServiceMotifRetard::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiNaturePunition, IServiceNaturePunition>(B, L, &TypeNaturePunition::NumeroLettreType, N,
                                                              &IServiceNaturePunition::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiNatureSanction, IServiceNatureSanction>(B, L, &TypeNatureSanction::NumeroLettreType, N,
                                                              &IServiceNatureSanction::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiPunition, IServicePunition>(B, L, &TypePunition::NumeroLettreType, N,
                                                  &IServicePunition::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiRetard, IServiceRetard>(B, L, &TypeRetard::NumeroLettreType, N,
                                              &IServiceRetard::ModifierLettreTypeTableau);
  // Lateness has the same second field as absences, so it also takes two passes.
  RetirerNumeroDes<TXiRetard, IServiceRetard>(B, L, &TypeRetard::NumeroLettreTypeEntreprise, N,
                                              &IServiceRetard::ModifierLettreTypeEntrepriseTableau);
  RetirerNumeroDes<TXiSanction, IServiceSanction>(B, L, &TypeSanction::NumeroLettreType, N,
                                                  &IServiceSanction::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiSuiviAbsenceRetard, IServiceSuiviAbsenceRetard>(B, L, &TypeSuiviAbsenceRetard::NumeroLettreType, N,
                                                                      &IServiceSuiviAbsenceRetard::ModifierLettreTypeTableau);
  RetirerNumeroDes<TXiSuiviStage, IServiceSuiviStage>(B, L, &TypeSuiviStage::NumeroLettreType, N,
                                                      &IServiceSuiviStage::ModifierLettreTypeTableau);
}

QV_SERVICE_LOCAL(TServiceLettreType)

}  // namespace qv

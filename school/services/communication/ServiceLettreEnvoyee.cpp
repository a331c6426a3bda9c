// The sent letters: recorded with their document or without, their template, date and medium
// changed, deleted one by one, by array, all or those before a date (their documents by the
// service's deletion mode), a deleted person's number cleared.
#include "school/services/communication/ServiceLettreEnvoyee.h"

#include "core/base/Chaines.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/timetable/ServiceInfosDemandeRemplacement.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/communication/DestinataireMessage.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"
#include "core/base/Chaines.h"
#include "core/systeme/QVPath.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ExpediteurMessages.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceLettreEnvoyeeCP, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceLettreEnvoyee, TServiceLettreEnvoyeeCP)

namespace {

// The genre of the sent letters' documents among the external files.
constexpr Cardinal cGenreLettresEnvoyees = 3;

}  // namespace

// The tables come from the derived class, and nothing is registered at this level. The deletion
// mode given here is only a starting value, which ChangeModeSuppressionFichierExterne can replace.
TServiceLettreEnvoyeeCP::TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                                 TXiLettreEnvoyeeCP* ALettresEnvoyees, TXiFichierExterne* AFichiersExternes,
                                                 bool AModeSuppressionFichierExterne)
    : TServicesBaseTransactionnel(AListeProxies, ABase),
      FLettresEnvoyees(ALettresEnvoyees),
      FFichiersExternes(AFichiersExternes),
      FModeSuppressionFichierExterne(AModeSuppressionFichierExterne) {}

// Looked up at each use and not kept in a field, so this service can be built before the files'
// service is registered.
TRef<IServiceFichierExterne> TServiceLettreEnvoyeeCP::FichiersExternes() const {
  return ServiceRecense<IServiceFichierExterne>(ListeProxies());
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreType(Cardinal ANumeroLettreEnvoyee, Cardinal ANumeroLettreType) {
  // Only the template's number changes. LibelleLettreType keeps the title recorded when the letter
  // was created.
  ModifierChampVerifie(FLettresEnvoyees, ANumeroLettreEnvoyee, &TypeLettreEnvoyeeCP::NumeroLettreType, ANumeroLettreType);
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreTypeTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                                                   Cardinal ANumeroLettreType,
                                                                   TypeOptionOperationTableau AOption) {
  // Each letter goes through the single change with its check, and AOption is handed on to decide
  // how errors in the array are treated.
  return OperationTableau(this, FLettresEnvoyees, TGenreOperationTableau::Modification, ATableauLettresEnvoyees, AOption,
                          [&](Cardinal N) { ModifierLettreType(N, ANumeroLettreType); });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierDateEnvoi(Cardinal ANumeroLettreEnvoyee, TDateTime ADateEnvoi) {
  ModifierChampVerifie(FLettresEnvoyees, ANumeroLettreEnvoyee, &TypeLettreEnvoyeeCP::DateEnvoi, ADateEnvoi);
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierMedia(Cardinal ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) {
  // AMedia replaces the whole set and is not added to it. To take one medium out, read the set and
  // subtract first, as the mail callback in EnvoyerParCourriel does.
  ModifierChampVerifie(FLettresEnvoyees, ANumeroLettreEnvoyee, &TypeLettreEnvoyeeCP::Media, AMedia);
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierMediaTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                                              TypeMediaLettreEnvoyee AMedia,
                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FLettresEnvoyees, TGenreOperationTableau::Modification, ATableauLettresEnvoyees, AOption,
                          [&](Cardinal N) { ModifierMedia(N, AMedia); });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ChangeModeSuppressionFichierExterne(Boolean AOn, Boolean& AOnPrecedent) {
  // The former mode is read before it is overwritten, so the caller can restore it with a second
  // call. The mode belongs to the service object: it applies to all its later deletions, until
  // changed again.
  AOnPrecedent = FModeSuppressionFichierExterne;
  FModeSuppressionFichierExterne = AOn;
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutesAvant(TDateTime ADateLimite, TypeOptionOperationTableau AOption) {
  // The comparison is strict. With a limit of 10 March at 00:00, a letter of 9 March at 23:59 goes
  // and one of 10 March at 00:00 stays. The numbers are gathered before anything is deleted, so
  // the table is not changed while it is being searched.
  return SupprimerTableau(
      NumerosArticlesTels(*FLettresEnvoyees, [&](const TypeLettreEnvoyeeCP& L) { return L.DateEnvoi < ADateLimite; }),
      AOption);
}

// Nothing refers to a letter at this level. Supprimer calls this hook inside its transaction while
// the letter still exists, and the school's class uses it to release what refers to the letter.
void TServiceLettreEnvoyeeCP::AvantSuppression(Cardinal) {}

TRef<IResultat> TServiceLettreEnvoyeeCP::Supprimer(Cardinal ANumeroLettreEnvoyee) {
  VerifierArticleSupprimable(FLettresEnvoyees, ANumeroLettreEnvoyee);
  // The file number has to be read while the letter is still there. The transaction below uses it
  // after the letter's deletion.
  const Cardinal Fichier = FLettresEnvoyees->Lire(ANumeroLettreEnvoyee).NumeroFichierExterne;
  DansTransaction(this, [&] {
    // What refers to the letter goes first, then the letter, then the file the letter refers to.
    // Each step removes a record that nothing handled here points to any more.
    AvantSuppression(ANumeroLettreEnvoyee);
    FLettresEnvoyees->Supprimer(ANumeroLettreEnvoyee);
    // Leaves the lambda, not the method: the letter is already deleted, and there is simply no
    // file record to remove, either because the number is 0 or because the record has gone.
    if (Fichier == 0 || !FFichiersExternes->ArticleExiste(Fichier)) return;
    // With the mode on, the stored file goes with its record; with it off, only the record goes.
    // The school's service starts with it off, so deleting a letter whose file is 12 ends in
    // SupprimerArticle(12).
    if (FModeSuppressionFichierExterne)
      FichiersExternes()->SupprimerFichier(Fichier, true);
    else
      FichiersExternes()->SupprimerArticle(Fichier);
  });
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::SupprimerTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                                          TypeOptionOperationTableau AOption) {
  // Each letter passes through the single Supprimer, so the check, the hook and the choice made
  // for its file apply in an array as they do alone.
  return SupprimerTableauArticles(this, FLettresEnvoyees, ATableauLettresEnvoyees, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  // Goes letter by letter too. Emptying the table directly would leave behind the documents and
  // the records that refer to the letters.
  return SupprimerTableau(FLettresEnvoyees->ListeNumeros(), AOption);
}

// FTable and the base class's FLettresEnvoyees point to the same table. FTable has the school's
// type, needed for operations such as EffacerIndividu.
TServiceLettreEnvoyee::TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceLettreEnvoyeeCP(AListeProxies, ABase, TableDeBase<TXiLettreEnvoyee>(ABase),
                              TableDeBase<TXiFichierExterne>(ABase), false),
      FTable(TableDeBase<TXiLettreEnvoyee>(ABase)) {
  const std::vector<TXiClientServeur_*>* ParGenre = ABase->AssocGenre().Tables(InfoType<TypeGenreIndividuMessage>());
  // There may be no tables for this genre type. An empty list then stands in, so the declarations
  // below are made without a null test.
  const std::vector<TXiClientServeur_*> Personnes = ParGenre ? *ParGenre : std::vector<TXiClientServeur_*>{};
  if (!AListeProxies->ProxyRecense(IServiceLettreEnvoyee::IID)) {
    Recenser<IServiceLettreEnvoyee>(MasqueServicesBaseScolaire());
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceLettreEnvoyee, AListeProxies, ABase);
    // Only the generic proxy takes these declarations, hence the cast; a proxy of another kind is
    // left as it is. The method and parameter names are text and must match the interface's own,
    // so a renamed parameter has to be changed here too.
    if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceLettreEnvoyee::IID).get())) {
      // A person's number means something only together with a genre, so each number parameter is
      // declared with the genre parameter that goes with it.
      DeclarerParametreNumeroEtGenreArticle(Proxy, u"Creer", u"ANumeroDestinataire", Personnes, u"AGenreDestinataire");
      DeclarerParametreNumeroEtGenreArticle(Proxy, u"Creer", u"ANumeroCible", Personnes, u"AGenreCible");
      DeclarerParametreNumeroEtGenreArticle(Proxy, u"GererSuppressionCibleOuDestinataire", u"ANumeroCibleOuDestinataire",
                                            Personnes, u"AGenreCibleOuDestinataire");
    }
  }
  if (!AListeProxies->ProxyRecense(IServiceLettreEnvoyeeCP::IID)) {
    // As a mask, -1 has every bit set, so no client kind is left out.
    Recenser<IServiceLettreEnvoyeeCP>(-1);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceLettreEnvoyeeCP, AListeProxies, ABase);
  }
  // A document is fetched while another client holds the base in exclusive mode (4) as by the
  // one that holds it (8).
  const TRef<TProxyAutoServiceInvocable> Proxy = TProxyAutoServiceInvocable::Creer<IServiceLettreEnvoyeeServeur>();
  // 12 is 4 + 8, the two cases above. It concerns this method alone; the interface as a whole is
  // registered with the mask given to RecenserProxy.
  Proxy->DefinirAutorisationsSpeciales(u"RecupererStreamFichier", 12);
  RecenserProxy(IServiceLettreEnvoyeeServeur::IID, Proxy, MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceLettreEnvoyeeServeur, AListeProxies, ABase);
  Recenser<IServiceLettreEnvoyeeLocal>(cMasqueServiceServeurSeul);
}

// Shared by Creer and CreerSansFichier, which both call it inside their transaction once the file
// record exists. It checks nothing itself and sends nothing. The names are stored beside the
// numbers, so the letter can show them without reading the person's record.
Cardinal TServiceLettreEnvoyee::CreerLettre(Cardinal ANumeroFichierExterne, TypeGenreIndividuMessage AGenreDestinataire,
                                            const String& ANomDestinataire, Cardinal ANumeroDestinataire,
                                            TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                                            const String& ANomClasseCible, Cardinal ANumeroCible,
                                            TypeCategorieMessage ACategorie, TDateTime ADateEnvoi,
                                            const String& ALibelleLettreType, Cardinal ANumeroLettreType,
                                            Cardinal ANumeroEntete, TypeMediaLettreEnvoyee AMedia,
                                            TypeProduitMessage AProduitEnvoyeur) {
  return CreerArticleVide(FTable, [&](TypeLettreEnvoyeeCP& L) {
    // The fields whose names begin with an underscore hold whole numbers, so the two genres and
    // the category go through their conversion functions.
    L._GenreDestinataire = GenreIndividuMessageVersEntier(AGenreDestinataire);
    L.NomDestinataire = ANomDestinataire;
    L.NumeroDestinataire = ANumeroDestinataire;
    L._GenreCible = GenreIndividuMessageVersEntier(AGenreCible);
    L.NomCible = ANomCible;
    L.NomClasseCible = ANomClasseCible;
    L.NumeroCible = ANumeroCible;
    L._Categorie = CategorieMessageVersEntier(ACategorie);
    L.DateEnvoi = ADateEnvoi;
    L.NumeroFichierExterne = ANumeroFichierExterne;
    L.LibelleLettreType = ALibelleLettreType;
    L.NumeroLettreType = ANumeroLettreType;
    L.ProduitEnvoyeur = AProduitEnvoyeur;
    L.NumeroEntete = ANumeroEntete;
    L.Media = AMedia;
  });
}

TRef<IResultat> TServiceLettreEnvoyee::Creer(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                                             TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                                             Cardinal ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible,
                                             const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible,
                                             TypeCategorieMessage ACategorie, TDateTime ADateEnvoi,
                                             const String& ALibelleLettreType, Cardinal ANumeroLettreType,
                                             Cardinal ANumeroEntete, TypeMediaLettreEnvoyee AMedia,
                                             TypeProduitMessage AProduitEnvoyeur, Cardinal& ANumeroCree) {
  // Set before the check, so a call refused for lack of a name or a stream gives back 0.
  ANumeroCree = 0;
  if (ANomFichier.empty() || !AStreamFichier) LeverContexteIncorrect();
  DansTransaction(this, [&] {
    Cardinal Fichier = 0;
    // The file comes first because the letter records its number. Both are in one transaction, as
    // a letter should not be kept without its document.
    FichiersExternes()->CreerFichier(TXiLettreEnvoyeeCP::NomFichierExterne(ANomFichier), cGenreLettresEnvoyees,
                                     AStreamFichier, Fichier);
    ANumeroCree = CreerLettre(Fichier, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible, ANomCible,
                              ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi, ALibelleLettreType,
                              ANumeroLettreType, ANumeroEntete, AMedia, AProduitEnvoyeur);
    // Called inside the transaction, but this only prepares the message: the sending itself waits
    // for the validation.
    if (AMedia.Contient(MLE_Courriel))
      EnvoyerParCourriel(ANumeroCree, AGenreDestinataire, ANumeroDestinataire, ANomDestinataire, ALibelleLettreType,
                         ANomFichier, AStreamFichier->Octets());
  });
  return nullptr;
}

void TServiceLettreEnvoyee::EnvoyerParCourriel(Cardinal ANumero, TypeGenreIndividuMessage AGenreDestinataire,
                                               Cardinal ANumeroDestinataire, const String& ANomDestinataire,
                                               const String& ALibelleLettreType, const String& ANomFichier,
                                               const TBytes& ADocument) {
  // Without a sender nothing is prepared, and the letter stays as recorded.
  if (!ExpediteurMessages()) return;
  TDemandeCourriel Demande;
  // A person who does not accept e-mail gets none: the letter is recorded as not mailed.
  const TDestinataireMessage Destinataire = LireDestinataireMessage(*BaseXi(), AGenreDestinataire, ANumeroDestinataire);
  Demande.Adresse = Destinataire.Email;
  // The refusal text is set only for a known person who does not accept e-mail. The request still
  // goes to the sender with it, so the outcome comes back by the same callback as for any other
  // message.
  if (Destinataire.Connu && !Destinataire.EmailAutorise) Demande.Refus = Texte(SDestinataireRefuseCourriel);
  Demande.NomDestinataire = ANomDestinataire;
  // With the title "Convocation", subject and body are both "Convocation". With an empty title,
  // both are the file name.
  Demande.Objet = ALibelleLettreType.empty() ? ANomFichier : ALibelleLettreType;
  Demande.Corps = Demande.Objet;
  Demande.NomPieceJointe = ExtractFileName(ANomFichier);
  Demande.PieceJointe = ADocument;
  // An e-mail cannot be taken back, so it waits until the letter's transaction is validated. The
  // lambda runs after this method has returned, so it holds the number and the request by value.
  // It is mutable because the request is moved on to the sender.
  ApresValidation(BaseXi(), [this, Vivant = std::weak_ptr<bool>(FVivant), ANumero, Demande = std::move(Demande)]() mutable {
    // Asked for again, because the sender found earlier may no longer be there when this runs.
    TExpediteurMessages* Expediteur = ExpediteurMessages();
    if (!Expediteur) return;
    Expediteur->EnvoyerCourriel(std::move(Demande), [this, Vivant, ANumero](const TIssueEnvoi& AIssue) {
      // The outcome may arrive after the service has been destroyed. The weak pointer tells, and
      // its tests have to stay before FTable, which is read through this. A letter deleted in the
      // meantime is left alone, and a message that was sent needs no correction.
      const auto V = Vivant.lock();
      if (AIssue.Envoye || !V || !*V || !FTable->ArticleExiste(ANumero)) return;
      // The set is read again, since it may have changed since the sending. Only the e-mail medium
      // is taken out: a letter with e-mail and one other medium keeps the other, and one with
      // e-mail alone ends with an empty set.
      const TypeMediaLettreEnvoyee Media = FTable->Lire(ANumero).Media - TypeMediaLettreEnvoyee{MLE_Courriel};
      DansTransaction(this, [&] { ModifierMedia(ANumero, Media); });
    });
  });
}

TRef<IResultat> TServiceLettreEnvoyee::CreerSansFichier(TypeGenreIndividuMessage AGenreDestinataire,
                                                        const String& ANomDestinataire, Cardinal ANumeroDestinataire,
                                                        TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                                                        const String& ANomClasseCible, Cardinal ANumeroCible,
                                                        TypeCategorieMessage ACategorie, TDateTime ADateEnvoi,
                                                        const String& ALibelleLettreType, Cardinal ANumeroLettreType,
                                                        TypeMediaLettreEnvoyee AMedia, TypeProduitMessage AProduitEnvoyeur,
                                                        Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    // The articles of the genre hold at most as many names as there are articles: the search ends.
    String Nom;
    // Tries numbers from 1 until a name is free within the genre. If "Avis_SansFichier_1" exists
    // and "Avis_SansFichier_2" does not, the title "Avis" gets the second.
    for (Cardinal N = 1;; ++N) {
      Nom = ALibelleLettreType + u"_SansFichier_" + IntToStr(Integer(N));
      if (!FFichiersExternes->ExisteFichier(cGenreLettresEnvoyees, Nom)) break;
    }
    Cardinal Fichier = 0;
    // Makes a file record with no stream behind it, so the letter has a file number as other
    // letters do.
    FichiersExternes()->CreerEnregistrement(Nom, cGenreLettresEnvoyees, 0, String(), Fichier);
    // The 0 is the print header's number, which this method does not receive. No e-mail is sent
    // from here, even when AMedia includes that medium, as there is no document to attach.
    ANumeroCree = CreerLettre(Fichier, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible, ANomCible,
                              ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi, ALibelleLettreType,
                              ANumeroLettreType, 0, AMedia, AProduitEnvoyeur);
  });
  return nullptr;
}

void TServiceLettreEnvoyee::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                                Cardinal ANumeroCibleOuDestinataire) {
  // The number alone does not identify a person, so the genre is passed with it. The letters
  // themselves are not deleted here.
  DansTransaction(this, [&] { FTable->EffacerIndividu(AGenreCibleOuDestinataire, ANumeroCibleOuDestinataire); });
}

TRef<IResultat> TServiceLettreEnvoyee::RecupererStreamFichier(Cardinal ANumeroLettreEnvoyee,
                                                              TFluxSerialisable* AStreamFichier) {
  // Refused before the letter is read, since the stream is dereferenced below.
  if (!AStreamFichier) LeverContexteIncorrect();
  const TypeLettreEnvoyeeCP L = FTable->Lire(ANumeroLettreEnvoyee);
  CopierContenuFichierExterne(*FichiersExternes(), L.NumeroFichierExterne, *AStreamFichier);
  return nullptr;
}

void TServiceLettreEnvoyee::AvantSuppression(Cardinal ANumeroLettreEnvoyee) {
  // The messages tied to the letter are deleted with it, through their own service. The option
  // lets the array go on past a message that fails, and the service is not asked for when there
  // are none.
  const TCardinalDynArray Communications =
      TableDeBase<TXiCommunication>(BaseXi())->GetListeNumerosParLettreEnvoyee(ANumeroLettreEnvoyee);
  if (!Communications.empty())
    ServiceRecense<IServiceCommunication>(ListeProxies())->SupprimerTableau(Communications, OOT_ContinuerSiErreur);
  // The replacement requests are kept: they only lose the letter's number, and the change goes
  // through their service's array method, not directly to their table.
  RetirerNumeroDes<TXiInfosDemandeRemplacement, IServiceInfosDemandeRemplacement>(
      BaseXi(), ListeProxies(), &TypeInfosDemandeRemplacement::NumeroLettreEnvoyee, ANumeroLettreEnvoyee,
      &IServiceInfosDemandeRemplacement::ModifierLettreEnvoyeeTableau);
}

QV_SERVICE_LOCAL(TServiceLettreEnvoyee)

}  // namespace qv

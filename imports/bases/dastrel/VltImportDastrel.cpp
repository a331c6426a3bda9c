/*
 * Merges a teacher-edition base into the served one. Importer reads the stream into a base under a
 * number of its own, puts the program's state back and passes the tables to Fusionner, which finds
 * the owner, has him checked and runs the deletions, then the imports. Failures become nodes of
 * one result tree instead of stopping the run. Two subscriptions to the served base's publisher
 * work alongside: one counts what the merge changes, the other strikes articles off the teacher's
 * deletion list as they disappear.
 */
#include "imports/bases/dastrel/VltImportDastrel.h"

#include "core/base/Format.h"
#include "core/serial/Erreur.h"
#include "imports/bases/dastrel/InstanciateurBaseDastrel.h"
#include "imports/bases/dastrel/ResultatImportDastrel.h"
#include "school/services/people/VltProfesseur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetFormatter.h"
#include "tables/PublishSubscribeStd.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

QV_RESOURCESTRING(SProprietaireNonTrouveDastrel, u"Professeur propriétaire non trouvé dans la base Dastrel")

namespace {

TRef<IResultat> Erreur(const String& AMessage) { return TRef<IResultat>(Construire<TErreur>(true, AMessage)); }

// An exception caught on the way grouped under ATitre in AResultat: an EResultat's result, else
// an error with the exception's message.
void GrouperException(TRef<IResultat>& AResultat, const String& ATitre, const TRef<IResultat>& AElement) {
  // The title is used only when there is no result yet; otherwise the element hangs under the
  // existing root, whose own title stays.
  if (!AResultat) AResultat = Erreur(ATitre);
  AResultat->AjouterResultat(AElement.get());
}

// Runs a body and turns its exception into a result node, so a loop that guards each turn goes on
// with the next article or table. An exception that is neither an Exception nor a std::exception
// passes through.
template <class F>
void SousGardeExceptions(TRef<IResultat>& AResultat, const String& ATitre, F&& ACorps) {
  try {
    ACorps();
  } catch (const EResultat& E) {
    // An EResultat that carries no result falls back to an error made of its message.
    TRef<IResultat> R = const_cast<EResultat&>(E).GetResultat();
    GrouperException(AResultat, ATitre, R ? R : Erreur(E.Message()));
  } catch (const Exception& E) {
    GrouperException(AResultat, ATitre, Erreur(E.Message()));
  } catch (const std::exception& E) {
    GrouperException(AResultat, ATitre, Erreur(Utf8VersString(E.what())));
  }
}

// The identity logged in on the program and the current base number, taken when made and given
// back once, on every path.
class TEtatProgrammeSauve {
 public:
  // Pushes the current base number; Restaurer pops it, so the two must stay paired.
  TEtatProgrammeSauve() : FAuthentifiant(AuthentifiantCourant()) { EmpilerBaseCourante(); }
  ~TEtatProgrammeSauve() { Restaurer(); }
  // A copy would pop the base number a second time.
  TEtatProgrammeSauve(const TEtatProgrammeSauve&) = delete;
  TEtatProgrammeSauve& operator=(const TEtatProgrammeSauve&) = delete;
  void Restaurer() {
    // Importer restores early, before the merge, and the destructor then finds nothing left to do.
    if (!FActif) return;
    FActif = false;
    AuthentifiantCourant() = FAuthentifiant;
    DepilerBaseCourante();
  }

 private:
  TypeAuthentifiantCourant FAuthentifiant;
  bool FActif = true;
};

// The teacher-edition base's number, its base unloaded and the number freed on every path.
class TRangBaseDastrel {
 public:
  explicit TRangBaseDastrel(Integer ARang) : FRang(ARang) {}
  ~TRangBaseDastrel() {
    // A number never assigned, as when the reading fails before a base is made, has nothing to
    // unload or free.
    if (FRang < 0 || !EstNetBaseAssignee(FRang)) return;
    // An exception leaving a destructor would end the program, so a failed unloading is swallowed
    // and the number is still freed below.
    try {
      if (TNetBase* Base = GetNetBaseParNumero(FRang); Base && Base->EstChargee()) Base->Decharger();
    } catch (...) {
    }
    LibererNetBase(FRang);
  }
  TRangBaseDastrel(const TRangBaseDastrel&) = delete;
  TRangBaseDastrel& operator=(const TRangBaseDastrel&) = delete;

 private:
  Integer FRang;
};

// The reading reports through LErreur; this turns a reported error into an exception, so that
// Importer handles every failed reading in its handlers.
void LireBaseDastrelParDefaut(TNetBase& ABase, TStream& AFlux) {
  const std::unique_ptr<TBinaryFormatter> Formatter =
      TClasseFormatterBinaire::DeBinaryFormatterWithSize().CreerFormatter(&AFlux, &TEncoding::UTF8(), false);
  TRef<IErreur> LErreur;
  ABase.LireDepuisFlux(Formatter.get(), nullptr, LErreur);
  if (LErreur && LErreur->EstErreur()) {
    // The reading's message with the first of its details: which table, which article.
    String LMessage = LErreur->GetMessage();
    // Counts the details that are present, up to four: with six of them, the first four join the
    // message.
    int LDetails = 0;
    for (const TRef<IResultat>& R : LErreur->GetTousLesResultats())
      if (R && ++LDetails <= 4) LMessage += u" / " + R->GetMessage();
    throw Exception(LMessage);
  }
  // A reading without an error that leaves the base unloaded counts as a failure too.
  if (!ABase.EstChargee()) throw Exception(u"base non chargée");
}

}  // namespace

// Looking at the root is not enough. If article 3 gives a warning and article 7 an error, the root
// is the warning's envelope and the error sits below it; the merge must still be cancelled.
bool EstResultatSansErreur(IResultat* AResultat) {
  if (!AResultat) return true;
  if (AResultat->EstErreur()) return false;
  for (const TRef<IResultat>& R : AResultat->GetTousLesResultats())
    if (R && R->EstErreur()) return false;
  return true;
}

// Wraps a result in a titled envelope that is an error or a warning as the result's own root is.
// The first envelope becomes the global result and later ones become its children, so the root's
// title is that of the first problem met.
void AjouterResultatImport(const TRef<IResultat>& AResultat, TRef<IResultat>& AGlobal, const String& AMessage) {
  if (!AResultat) return;
  TRef<IResultat> Enveloppe = AResultat->EstErreur()
                                  ? Erreur(AMessage)
                                  : TRef<IResultat>(Construire<TVltResultatImportDastrel>(true, AMessage));
  if (!AGlobal)
    AGlobal = Enveloppe;
  else
    AGlobal->AjouterResultat(Enveloppe.get());
  Enveloppe->AjouterResultat(AResultat.get());
}

// ---------------------------------------------------------------------------------------------

namespace {
// The owner's class-teacher rights, read from his rights profile in the served base (none when
// the profile is missing): the teacher-edition ones and the teacher-mode ones.
void LireDroitsProprietaire(TBaseXiVlt& AServie, Cardinal AProprietaire, TContexteImportDastrel& AContexte) {
  TXiProfesseur* LProfs = AServie.ChercherTable<TXiProfesseur>();
  TXiAutorisationProfesseur* LProfils = AServie.ChercherTable<TXiAutorisationProfesseur>();
  // Leaving early keeps the rights at the values of the context Fusionner has just reset.
  if (!LProfs || !LProfils || !LProfs->ArticleExiste(AProprietaire)) return;
  const Cardinal LProfil = LProfs->Lire(AProprietaire).NumeroAutorisation;
  if (!LProfils->ArticleExiste(LProfil)) return;
  const TypeAutorisationProfesseur A = LProfils->Lire(LProfil);
  AContexte.FProprietaireSaisieAppGenerale = A.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;
  AContexte.FProprietaireSaisieAppGeneraleDastrel = A.AutDastrel.AutProfPrincipal.SaisieAppGenerale;
  AContexte.FProprietaireModifAppAutresProfsDastrel = A.AutDastrel.AutProfPrincipal.ModifAppAutresProfs;
  AContexte.FProprietaireModifAppAutresProfs = A.AutModeEnseignant.AutProfPrincipal.ModifAppAutresProfs;
  AContexte.FProprietaireSaisieOrientationDastrel = A.AutDastrel.AutProfPrincipal.SaisieOrientation;
}
}  // namespace

// The served base is whichever base is current at construction, so the driver must be built before
// another base is made current.
TImportDastrel::TImportDastrel()
    : FBaseXiDest(GetNetBaseCourante() ? dynamic_cast<TBaseXiVlt*>(GetNetBaseCourante()->GetBaseXi()) : nullptr),
      FNetBaseDest(GetNetBaseCourante()),
      FInfosFusionClient(Creer<TVltInfosFusionClient>(true)),
      FLecteur(&LireBaseDastrelParDefaut) {
  if (!FBaseXiDest) throw Exception(u"Aucune base servie");
}

TImportDastrel::~TImportDastrel() = default;

// Finds the owner by ident in the teacher-edition base, then his counterpart in the served one. A
// nil result with ANumeroServi 0 means that he exists in the first but matches nobody in the
// second; an error means that he was not found in the first.
TRef<IResultat> TImportDastrel::ChercherProprietaire(TBaseXiVlt& ABaseXiDastrel, Cardinal& ANumeroServi,
                                                     Cardinal& AIdentDastrel) {
  ANumeroServi = 0;
  AIdentDastrel = 0;
  TXiProfesseur* Profs = ABaseXiDastrel.ChercherTable<TXiProfesseur>();
  TParametresPropriete* Propriete = ABaseXiDastrel.Parametres<TParametresPropriete>();
  const Cardinal Ident = Propriete ? Propriete->GetIdentProprietaire() : 0;
  const Cardinal N = Profs && Ident != 0 ? Profs->NumeroDeIdent(Ident) : 0;
  TypeProfesseur P;
  // N is non-zero only when Profs was found, so the null pointer is not followed.
  if (N == 0 || !Profs->LireArticle(N, P)) return Erreur(Texte(SProprietaireNonTrouveDastrel));
  AIdentDastrel = Ident;
  // Name and first name decide; the ident is tried only when they match nobody.
  ANumeroServi = TProfesseur::GetNumero(P.Nom, P.Prenom);
  if (ANumeroServi == 0) ANumeroServi = TProfesseur::GetNumeroParIdent(P.Ident);
  return {};
}

void TImportDastrel::Importer(TStream& AStreamBaseDastrel) {
  FResultat = nullptr;
  FInfosFusionClient->Vider();
  TRef<IResultat> LResultat;
  std::vector<TXiClientServeur_*> LOrdre;
  TBaseXiVlt* LBaseDastrel = nullptr;
  // Declared before the number's guard, hence destroyed after it: if an exception escapes, the
  // base is unloaded first and the identity and current number come back last.
  TEtatProgrammeSauve Etat;
  // The first free number but 0, which is the served base's even while it holds none.
  Integer Rang = GetRangLibreNetBase();
  while (Rang == 0 || EstNetBaseAssignee(Rang)) ++Rang;
  // Lives until Importer returns, because LOrdre and LBaseDastrel point into this base during the
  // whole merge.
  TRangBaseDastrel Liberation(Rang);
  try {
    SetNumeroBaseCourante(Rang);
    const TRef<TInstanciateurClientServeurBaseDastrel> Instanciateur = Creer<TInstanciateurClientServeurBaseDastrel>();
    TNetBase* Base = GetListeBases().GetNetBase(Rang, Instanciateur.get());
    if (!Base) throw Exception(u"aucune base libre");
    // The import mark covers the reading alone, and both the normal path and the handler below
    // take it off.
    Base->AjouterEtat(EB_SourceImport);
    try {
      // The stream is read from its start wherever the caller left it.
      AStreamBaseDastrel.SetPosition(0);
      FLecteur(*Base, AStreamBaseDastrel);
    } catch (...) {
      Base->RetirerEtat(EB_SourceImport);
      throw;
    }
    Base->RetirerEtat(EB_SourceImport);
    LBaseDastrel = dynamic_cast<TBaseXiVlt*>(Base->GetBaseXi());
    if (!LBaseDastrel) throw Exception(u"base de l'édition professeur invalide");
    // Keeps the stored base's own table order; if the cast fails, LOrdre stays empty and Fusionner
    // takes the tables by index.
    if (auto* Dor = dynamic_cast<TNetBaseDor*>(Base))
      for (TNetXi* T : Dor->TablesInstanciees())
        if (T && T->GetTable()) LOrdre.push_back(T->GetTable());
  } catch (const Exception& E) {
    LResultat = Erreur(Texte(SEchecLectureBaseDastrel, {E.Message()}));
  } catch (const std::exception& E) {
    LResultat = Erreur(Texte(SEchecLectureBaseDastrel, {Utf8VersString(E.what())}));
  }
  // The merge writes to the served base, so the teacher-edition base must stop being the current
  // one first. A failed reading goes through here as well.
  Etat.Restaurer();
  if (LResultat) {
    AjouterResultatImport(LResultat, FResultat, Texte(SErreurImportDastrelImporter));
    return;
  }
  Fusionner(*LBaseDastrel, LOrdre);
}

void TImportDastrel::Fusionner(TBaseXiVlt& ABaseXiDastrel, const std::vector<TXiClientServeur_*>& ATables) {
  FResultat = nullptr;
  FBaseXiDastrel = &ABaseXiDastrel;
  FTablesSource = ATables;
  if (FTablesSource.empty())
    for (Integer I = 0; I < ABaseXiDastrel.NombreTables(); ++I) FTablesSource.push_back(ABaseXiDastrel.GetTableParIndice(I));
  // Declared before Fin, so it still exists when Fin's destructor unsubscribes it.
  const TypeCallbackNotification Compteur(this, &TImportDastrel::CompterModification);
  TPublisherBaseXi& Publisher = FBaseXiDest->Publisher();
  // Undoes the marking, the subscription and the pointers on every way out, the refusal's early
  // return included.
  struct TFin {
    TImportDastrel& D;
    TPublisherBaseXi& P;
    const TypeCallbackNotification& C;
    ~TFin() {
      D.FCompter = false;
      P.Desabonner(nullptr, cNotifGenerique, 0, C);
      if (D.FNetBaseDest) D.FNetBaseDest->RetirerEtat(EB_DestinationImport);
      D.FComparateurs.reset();
      // SurSuppressionArticle tests this pointer and does nothing once it is null.
      D.FBaseXiDastrel = nullptr;
    }
  } Fin{*this, Publisher, Compteur};
  if (FNetBaseDest) FNetBaseDest->AjouterEtat(EB_DestinationImport);
  FCompter = true;
  // Key pairs found by an earlier merge would point at the wrong articles in this one.
  FTranslateur = TTranslateurCle();
  Publisher.Abonner(nullptr, cNotifGenerique, 0, Compteur);
  TRef<IResultat> LResultat;
  SousGardeExceptions(LResultat, Texte(SExceptionTraitementImportation), [&] {
    Cardinal LProprietaire = 0, LIdent = 0;
    const TRef<IResultat> LSansProprietaire = ChercherProprietaire(ABaseXiDastrel, LProprietaire, LIdent);
    if (FControleProprietaire) {
      // Asked before any table is touched, so a refusal leaves the served base as it was. An owner
      // not found is passed as 0, and an answer that is not an error lets the merge go on.
      const TRef<IResultat> LRefus = FControleProprietaire(LSansProprietaire ? 0 : LProprietaire);
      if (LRefus && LRefus->EstErreur()) {
        LResultat = LRefus;
        return;
      }
    }
    // Must be complete before TraitementImportation, where CreerImportsTables hands it to the
    // importers.
    FContexte = TContexteImportDastrel{};
    FContexte.FNumeroProprietaire = LProprietaire;
    FContexte.FIdentProprietaireDastrel = LIdent;
    if (LProprietaire != 0) LireDroitsProprietaire(*FBaseXiDest, LProprietaire, FContexte);
    // With no check set, a base without an owner still goes through its tables, but the error
    // added below makes the whole result a failure.
    LResultat = TraitementImportation();
    // The owner missing from the teacher-edition base: the last post-processing step's error.
    if (LSansProprietaire) GrouperException(LResultat, Texte(SErreurPostTraitement), LSansProprietaire);
  });
  AjouterResultatImport(LResultat, FResultat, Texte(SErreurImportDastrelImporter));
}

// Gives each non-empty source table its starting entry: 12 articles give 12, 0, 0, 0. It must run
// before the deletions, since emptying the map later would lose their counts.
void TImportDastrel::InitialiserInfosFusion() {
  FInfosFusionClient->Vider();
  for (TXiClientServeur_* T : FTablesSource)
    if (T && T->NombreArticles() > 0) {
      TypeInfosFusionClient I;
      I.NombreDansBaseDastrel = static_cast<Integer>(T->NombreArticles());
      FInfosFusionClient->EcrireInfos(T->ClasseObjet().NomClasse(), I);
    }
}

// The registry is rebuilt for each merge because the importers receive this merge's comparators,
// which must therefore exist already.
void TImportDastrel::CreerImportsTables() {
  FRegistre = TRegistreImportDastrel();
  DeclarerImportateursDastrel(FRegistre, FBaseXiDest, FComparateurs.get());
  for (const auto& I : FRegistre.Importateurs()) I->SetContexte(FContexte);
}

TRef<IResultat> TImportDastrel::TraitementImportation() {
  TRef<IResultat> LResultat;
  SousGardeExceptions(LResultat, Texte(SExceptionTraitementImportation), [&] {
    InitialiserInfosFusion();
    FComparateurs = TComparateurBases::Creer<TComparateurBasesImportDastrel>(FBaseXiDastrel, FBaseXiDest);
    CreerImportsTables();
    // Deletions come first, so the articles are paired with a served base already rid of what the
    // teacher deleted. Their exceptions come back as results, and the import below runs all the
    // same.
    AjouterResultatImport(SupprimerArticlesSupprimesDastrel(), LResultat, Texte(SErreurSupprimerArticlesSupprimes));
    AjouterResultatImport(ImporterBase(), LResultat, Texte(SErreurImporterBase));
  });
  return LResultat;
}

TRef<IResultat> TImportDastrel::SupprimerArticlesSupprimesDastrel() {
  TRef<IResultat> LResultat;
  TParametresDastrel* Dastrel = FBaseXiDastrel->Parametres<TParametresDastrel>();
  TArticlesSupprimes* Supprimes = Dastrel ? Dastrel->GetArticlesSupprimes() : nullptr;
  if (!Supprimes) return LResultat;
  const TypeCallbackNotification Suppression(this, &TImportDastrel::SurSuppressionArticle);
  TPublisherBaseXi& Publisher = FBaseXiDest->Publisher();
  // While the deletions run, SurSuppressionArticle hears of each one and keeps the teacher's list
  // in step.
  Publisher.Abonner(nullptr, cNotifGenerique, 0, Suppression);
  struct TFin {
    TPublisherBaseXi& P;
    const TypeCallbackNotification& C;
    ~TFin() { P.Desabonner(nullptr, cNotifGenerique, 0, C); }
  } Fin{Publisher, Suppression};
  // One guard surrounds the whole loop: an exception here ends the remaining deletions, whereas
  // ImporterBase and ImporterDonneesTable guard each table and each article.
  SousGardeExceptions(LResultat, Texte(SExceptionSupprimerArticlesSupprimes), [&] {
    for (TXiClientServeur_* Source : FTablesSource) {
      if (!Source) continue;
      TXiClientServeur_* Dest = FBaseXiDest->GetTable(Source->ClasseObjet());
      TXiClientServeur_* Copies = Supprimes->GetArticles(*Source);
      if (!Dest || !Copies) continue;
      TImportDastrelTable* Importateur = FRegistre.Trouver(Dest->ClasseObjet().NomClasse());
      for (Cardinal N : Copies->ListeNumeros()) {
        TBufferTemporaire Tampon(Copies);
        // An entry may have gone since the numbers were listed: if deleting article 4 also deletes
        // the counterpart of 9, the notification strikes 9 off and its turn is skipped.
        if (!Copies->LireArticle(N, Tampon.get())) continue;
        if (Importateur)
          AjouterResultatImport(Importateur->SupprimerArticleImportDastrel(Source, Tampon.get()), LResultat,
                                Texte(SErreurSuppressionTable, {Source->ClasseObjet().NomClasse()}));
        // Read again because the importer's deletion may already have removed this entry through
        // the notification. An entry with no importer, or whose deletion only gave a warning, is
        // removed here.
        TBufferTemporaire Reste(Copies);
        if (Copies->LireArticle(N, Reste.get())) Copies->SupprimerEnMemoire(N);
      }
    }
  });
  return LResultat;
}

void TImportDastrel::SurSuppressionArticle(TPublisher*, const TStringDynArray& AEvenement, void*) {
  Cardinal N = 0;
  String Nom;
  // The notice before the deletion is used because the served article must still exist for its
  // ident to be read.
  if (TPublisherStd::NetXiOpEtArticle(AEvenement, N, Nom) != cNotifAvantSuppression || !FBaseXiDastrel) return;
  TXiClientServeur_* Servie = nullptr;
  // The event brings only the class name, so the served table is searched for by it.
  for (Integer I = 0; I < FBaseXiDest->NombreTables() && !Servie; ++I)
    if (TXiClientServeur_* T = FBaseXiDest->GetTableParIndice(I); T && T->ClasseObjet().NomClasse() == Nom) Servie = T;
  if (!Servie) return;
  const Cardinal Ident = N != 0 ? Servie->IdentDeNumero(N) : 0;
  if (Ident == 0) return;
  TParametresDastrel* Dastrel = FBaseXiDastrel->Parametres<TParametresDastrel>();
  TArticlesSupprimes* Supprimes = Dastrel ? Dastrel->GetArticlesSupprimes() : nullptr;
  TXiClientServeur_* Source = FBaseXiDastrel->GetTable(Servie->ClasseObjet());
  TXiClientServeur_* Copies = Supprimes && Source ? Supprimes->GetArticles(*Source) : nullptr;
  // Only an entry the teacher's list holds: any other deletion of the served base is none of its.
  if (Copies && Copies->NumeroDeIdent(Ident) != 0) Supprimes->EnleverArticleSupprime(TArticlesSupprimes::NomDonnee(*Source), Ident);
}

// Counts operations, not distinct articles: one article modified twice adds 2. Deletions that
// follow from another one count as well if they are notified.
void TImportDastrel::CompterModification(TPublisher*, const TStringDynArray& AEvenement, void*) {
  if (!FCompter || (FNetBaseDest && !FNetBaseDest->AEtat(EB_DestinationImport))) return;
  Cardinal N = 0;
  String Nom;
  const TypeOperation Op = TPublisherStd::NetXiOpEtArticle(AEvenement, N, Nom);
  if (Op != cNotifApresCreation && Op != cNotifApresModification && Op != cNotifApresSuppression) return;
  // A table without an entry starts from zeros, so its first creation gives 0, 1, 0, 0.
  TypeInfosFusionClient I = FInfosFusionClient->LireInfos(Nom);
  if (Op == cNotifApresCreation) ++I.NombreArticlesCrees;
  if (Op == cNotifApresModification) ++I.NombreArticlesModifies;
  if (Op == cNotifApresSuppression) ++I.NombreArticlesSupprimes;
  FInfosFusionClient->EcrireInfos(Nom, I);
}

// Follows the order of FTablesSource, which matters: the service importer translates its subject,
// class, group and teacher numbers through the shared translator, so those tables need to come
// earlier. A table the served base does not have is passed over without a result.
TRef<IResultat> TImportDastrel::ImporterBase() {
  TRef<IResultat> LResultat;
  for (TXiClientServeur_* Source : FTablesSource) {
    if (!Source) continue;
    const String Nom = Source->ClasseObjet().NomClasse();
    SousGardeExceptions(LResultat, Texte(SExceptionImporterBaseTable, {Nom}), [&] {
      if (TXiClientServeur_* Dest = FBaseXiDest->GetTable(Source->ClasseObjet()))
        AjouterResultatImport(ImporterDonneesTable(Source, Dest), LResultat, Texte(SErreurSurTable, {Nom}));
    });
  }
  return LResultat;
}

TRef<IResultat> TImportDastrel::ImporterDonneesTable(TXiClientServeur_* ASource, TXiClientServeur_* ADest) {
  TRef<IResultat> LResultat;
  // Looked up by the served table's class name; a table with no importer is left as it is.
  TImportDastrelTable* Importateur = FRegistre.Trouver(ADest->ClasseObjet().NomClasse());
  if (!Importateur) return LResultat;
  for (Cardinal N : ASource->ListeNumeros()) {
    // Guarded per article: if number 5 raises, number 6 is still imported, and the error kept in
    // the result decides the transaction at the end.
    SousGardeExceptions(LResultat, Texte(SExceptionImporterDonneesTable, {ASource->ClasseObjet().NomClasse()}), [&] {
      AjouterResultatImport(Importateur->ImportDepuisDastrel(ASource, N, nullptr, FTranslateur), LResultat,
                            Texte(SErreurSurArticle, {N}));
    });
  }
  return LResultat;
}

}  // namespace qv

/*
 * Runs an XML import from the choice of files to the closing line of its report, and gives staging
 * articles their references and deletion checks. Executer drives the run: it creates the file
 * kinds and tables, reads the chosen files through one TDbXMLReader, then transfers the tables if
 * the reading ended without a status or a cancellation. Steps hand back a status error, and
 * exceptions raised while reading or transferring are turned into one, so that a single place
 * reports the outcome. The report, its line bound and the wait window are state of the base shared
 * by these steps.
 */
#include "imports/national/BaseDbXML.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Collation.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "imports/national/DbXMLReader.h"
#include "imports/national/kernel/Referentiel.h"

namespace qv {

QV_DEFINIR_CLASSE(TArticleAvecChamp, TArticle)
QV_DEFINIR_CLASSE(TArticleDbXML, TArticleAvecChamp)
QV_DEFINIR_CLASSE(TTableDbXML, TTable)

namespace {
QV_RESOURCESTRING(SFichierDbXMLInexistant, u"Le fichier %s n'existe pas !")
QV_RESOURCESTRING(SImportationFichier, u"Importation du fichier %s")
QV_RESOURCESTRING(SImportTermine, u"Import terminé")
QV_RESOURCESTRING(STraitementImpossible, u"Traitement impossible !")
QV_RESOURCESTRING(STraitementReussi, u"Le traitement a réussi.")
QV_RESOURCESTRING(SSuppressionArticleDbXML, u"Suppression article Impossible : %s")
QV_RESOURCESTRING(SErreurTransfert, u"%s - Erreur lors du transfert vers DadivoriZIR - %s")
QV_RESOURCESTRING(STraceArticle, u"n° %d, clé \"%s\"")
QV_RESOURCESTRING(SLignesOmises, u"Rapport limité à %d lignes : %d ligne(s) omise(s).")
QV_RESOURCESTRING(SDeclarationTables, u"Les tables de l'import ne peuvent être créées : %s")

constexpr TypeStatutErreur KStatutErreurRapportee = SE_Erreur | SE_Tracer | SE_Afficher;

const char16_t* PrefixeGenre(Integer AGenre) {
  switch (AGenre) {
    case KGenreTraceAvertissement:
      return u"WARNING : ";
    case KGenreTraceErreur:
      return u"ERREUR : ";
    default:
      return u"";
  }
}

// A step that raised ends the run as an error, written with its message.
TRef<IErreurStatut> ErreurDeException(const std::exception& E) {
  // An Exception gives its own message; another standard exception has only the bytes of what(),
  // read here as UTF-8.
  String Message;
  if (auto* X = dynamic_cast<const Exception*>(&E))
    Message = X->Message();
  else
    Message = Utf8VersString(E.what());
  return TErreurStatut::Creer(Message, KStatutErreurRapportee);
}

// The deletion check of an article and of those whose deletion it would bring; AVus keeps the
// articles already asked, so that a cycle of references ends.
void VerifierSuppressionArticle(TArticleAvecChamp& AArticle, std::set<std::pair<const void*, Integer>>& AVus,
                                TRef<IErreur>& AErreur);
}  // namespace

// ---------------------------------------------------------------------------------------------

String TFichierXML::CheminAMemoriser() const {
  // "/srv/imports/eleves.xml" gives "/srv/imports"; a bare file name gives an empty string.
  return String(std::filesystem::path(FChemin).parent_path().u16string());
}

// ---------------------------------------------------------------------------------------------

TRef<TArticle> TArticleAvecChamp::GetArticleReference(Integer AIndice) const {
  // A reference counts rows from 0 and GetArticle from 1, hence the + 1 below. A number that is
  // not a reference field yields an empty reference, so nil comes back here too.
  const TypeReferenceArticle R = Valeur<TChampReference>(AIndice);
  if (EstReferenceNulle(R)) return {};
  auto* Table = dynamic_cast<TTable*>(R.TableArticle);
  return Table ? Table->GetArticle(R.IndiceArticle + 1, 0) : TRef<TArticle>();
}

void TArticleAvecChamp::SetArticleReference(Integer AIndice, TArticle* AArticle) {
  Ecrire<TChampReference>(AIndice, AArticle ? AArticle->GetReference() : ReferenceArticleNulle);
}

void TArticleAvecChamp::DeclarerMetaInfo() { TArticle::DeclarerMetaInfo(); }

namespace {
// Walks the references backwards, depth first: an article may go if no referencing article forbids
// it and each one that would be deleted with it may go as well. AErreur is reset on entry, so a
// nil result means the deletion is accepted.
void VerifierSuppressionArticle(TArticleAvecChamp& AArticle, std::set<std::pair<const void*, Integer>>& AVus,
                                TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeReferenceArticle Moi = AArticle.GetReference();
  if (EstReferenceNulle(Moi)) return;
  // Recorded before the recursion: if A and B refer to each other, the check of B finds A already
  // in AVus and skips it, where it would otherwise recurse without end.
  AVus.insert({Moi.TableArticle, Moi.IndiceArticle});
  Boolean Interdite = false;
  const TListeArticles Referencants = TReferentiel::ChercherReferencants(
      Moi,
      [&](TChampReference* AChamp, Integer) -> Boolean {
        // Only these two rules matter to the check. The forbidding one also sets Interdite, which
        // settles the answer without looking at the referencing articles one by one.
        switch (AChamp->RegleSuppression()) {
          case RSR_Suppression:
            return true;
          case RSR_SuppressionInterdite:
            Interdite = true;
            return true;
          default:
            return false;
        }
      },
      Moi.TableArticle->Base());
  TRef<IErreur> Refus;
  if (!Interdite) {
    for (const TypeReferenceArticle& R : Referencants) {
      // An article already asked is passed over, not asked again: a refusal found for it stops the
      // whole walk by itself.
      if (AVus.count({R.TableArticle, R.IndiceArticle})) continue;
      auto* Table = dynamic_cast<TTable*>(R.TableArticle);
      TRef<TArticle> Objet = Table ? Table->GetArticle(R.IndiceArticle + 1, 0) : TRef<TArticle>();
      auto* AvecChamp = dynamic_cast<TArticleAvecChamp*>(Objet.get());
      if (!AvecChamp) continue;
      VerifierSuppressionArticle(*AvecChamp, AVus, Refus);
      if (Refus) break;
    }
    if (!Refus) return;
  }
  // Each level wraps the refusal of the level below. If C forbids the deletion of B, and B would
  // be deleted with A, the error for A names the class of A and has the error for B attached as
  // its cause.
  AErreur = TRef<IErreur>(Construire<TErreur>(true, Texte(SSuppressionArticleDbXML, {AArticle.ClasseObjet().NomClasse()})));
  if (Refus) Refus->RattacherA(AErreur, String());
}
}  // namespace

void TArticleAvecChamp::VerifierSuppression(TRef<IErreur>& AErreur) {
  std::set<std::pair<const void*, Integer>> Vus;
  VerifierSuppressionArticle(*this, Vus, AErreur);
}

// AIndiceExterne counts from 0. The answer is also true when there is nothing to check: no article
// at that row, or one that is not a TArticleAvecChamp.
Boolean TArticleAvecChamp::TesterSuppression(TCustomTable* ATable, Integer AIndiceExterne) {
  auto* Table = dynamic_cast<TTable*>(ATable);
  TRef<TArticle> Objet = Table ? Table->GetArticle(AIndiceExterne + 1, 0) : TRef<TArticle>();
  auto* AvecChamp = dynamic_cast<TArticleAvecChamp*>(Objet.get());
  if (!AvecChamp) return true;
  TRef<IErreur> Erreur;
  AvecChamp->VerifierSuppression(Erreur);
  return !Erreur;
}

// ---------------------------------------------------------------------------------------------

Integer TArticleDbXML::NumeroIndexPartage(const String& ANom, Integer ANumero) {
  // The map is shared by the whole process, so the mutex covers both the search and the insertion;
  // two bases opening their tables at once cannot record two numbers for a name.
  static std::mutex Verrou;
  static std::map<String, Integer> Numeros;
  std::lock_guard<std::mutex> Garde(Verrou);
  auto Trouve = Numeros.find(ANom);
  // The first number wins: after 3 is recorded for a name, a later call with 5 still answers 3. An
  // index shared this way therefore has to get the same number in every table that declares it.
  if (Trouve != Numeros.end()) return Trouve->second;
  // KIndiceArticleNul marks a plain question, as IndexNumeroArticleTableXi asks it. It is not
  // recorded, or a question asked before the first declaration would fix the name to it for good.
  if (ANumero == KIndiceArticleNul) return KIndiceArticleNul;
  Numeros.emplace(ANom, ANumero);
  return ANumero;
}

void TArticleDbXML::DeclarerIndex(TTable* ATable) {
  const Integer N = ATable->AjouterIndex(u"NumeroArticleTableXi", {KChampNumeroArticleTableXi, dtTriCroissant, 0}, ruiSansRegle);
  NumeroIndexPartage(u"NumeroArticleTableXi", N);
}

Integer TArticleDbXML::IndexNumeroArticleTableXi() { return NumeroIndexPartage(u"NumeroArticleTableXi", KIndiceArticleNul); }

void TArticleDbXML::Convertir(Integer /*AIndice*/, const String& /*AValeur*/, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
}

String TArticleDbXML::GetClePrimaire() { return String(); }

void TArticleDbXML::SetClePrimaire(const String& /*AValeur*/, Integer& AIndex) { AIndex = KIndiceArticleNul; }

String TArticleDbXML::TraceDebug() { return Texte(STraceArticle, {GetNumero(), GetClePrimaire()}); }

TBaseDbXML* TArticleDbXML::BaseDbXML() const {
  if (FBaseDbXML) return FBaseDbXML;
  TCustomTable* Table = GetTable();
  return Table ? dynamic_cast<TBaseDbXML*>(Table->Base()) : nullptr;
}

TTableDbXML* TArticleDbXML::TableDeClasse(TypeClasseArticle AClasseArticle) const {
  TBaseDbXML* Base = BaseDbXML();
  return Base ? Base->TableDeClasse(AClasseArticle) : nullptr;
}

// Being a warning, this status does not end the transfer when a table hands it back:
// TransfererTables writes it to the report and goes on with the next table.
void TArticleDbXML::ErreurTransfert(TRef<IErreurStatut>& AErreur) {
  AErreur = TErreurStatut::Creer(Texte(SErreurTransfert, {ClasseObjet().NomClasse(), TraceDebug()}), SE_Avertissement | SE_Tracer);
}

// ---------------------------------------------------------------------------------------------

TTableDbXML::TTableDbXML(TypeClasseArticle AClasseArticle, TBaseDbXML* ABase) : TTable(AClasseArticle, true, ABase) {}

TBaseDbXML* TTableDbXML::BaseDbXML() const { return dynamic_cast<TBaseDbXML*>(Base()); }

// ---------------------------------------------------------------------------------------------

TBaseDbXML::TBaseDbXML(const String& ANomClasse)
    : TBase(ANomClasse, true), FTraceur(std::make_unique<TTraceurTexte>()), FNomClasse(ANomClasse) {}

// The field is tested directly, because GetFichePatience would create a window merely to hide it.
TBaseDbXML::~TBaseDbXML() {
  if (FFichePatience) FFichePatience->Masquer();
  FFichePatience = nullptr;
  FTraceur.reset();
  LibererFichiers();
}

IFichePatienceDbXML* TBaseDbXML::GetFichePatience() {
  if (!FFichePatience) FFichePatience = TRef<IFichePatienceDbXML>(Construire<TFichePatienceSansAffichage>());
  return FFichePatience.get();
}

void TBaseDbXML::AfficherErreurSansRapport(const String& AMessage, const String& ATitre) {
  AfficherMessageTexte(ATitre, AMessage, TypeGenreMessage::Information);
}

// Previous choices are cleared first, so a kind with no given path is skipped. If two paths are
// given for one document element, the first is taken. The answer is true as soon as one path is
// given, even if it matches no kind.
Boolean TBaseDbXML::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& /*AChemin*/) {
  if (FCheminsDonnes.empty()) return false;
  for (auto& F : AFichiers) {
    F->FAImporter = false;
    for (const auto& [Racine, Chemin] : FCheminsDonnes)
      if (MajusculesFr(Racine) == MajusculesFr(F->FNoeudRacine)) {
        F->FChemin = Chemin;
        F->FAImporter = true;
        break;
      }
  }
  return true;
}

// The list is rebuilt on each call, so kinds from an earlier run do not pile up; a null factory is
// ignored.
void TBaseDbXML::CreerFichiers() {
  LibererFichiers();
  std::vector<TypeClasseFichierXML> Classes;
  DeclarerFichiers(Classes);
  for (TypeClasseFichierXML C : Classes)
    if (C) FFichiers.push_back(C());
}

void TBaseDbXML::LibererFichiers() {
  try {
    FFichiers.clear();
  } catch (...) {
    // Freeing the file kinds never stops the run.
  }
}

void TBaseDbXML::AjouterDefinitionTable(TListeDefinitionsTables& AListe, TypeClasseTableDbXML AClasseTable,
                                        TypeClasseArticleDbXML AClasseArticle) {
  auto Definition = std::make_unique<TDefinitionTable>();
  Definition->FClasseTable = AClasseTable;
  Definition->FClasseArticle = AClasseArticle;
  TRef<IErreurStatut> Ignoree;
  // Called before the definition joins the list, so OuvrirTables sees the replaced classes. A
  // status given back here is not passed on.
  AdapterDefinitionTable(*Definition, Ignoree);
  AListe.push_back(std::move(Definition));
}

// The tables attach to this base through the pointer given to Creer; the returned pointer is not
// kept, and later steps find them with GetTable or ChercherTables. A definition with either class
// null creates nothing, which lets AdapterDefinitionTable drop a table.
void TBaseDbXML::OuvrirTables() {
  TListeDefinitionsTables Definitions;
  DeclarerTables(Definitions);
  for (const auto& D : Definitions) {
    if (!D->FClasseTable || !D->FClasseArticle) continue;
    D->FClasseTable->Creer(D->FClasseArticle->Article, this);
    // Comparing addresses is enough, as ClasseTableDbXMLDe returns the one static description of
    // each class.
    if (std::find(FClassesTables.begin(), FClassesTables.end(), D->FClasseTable) == FClassesTables.end())
      FClassesTables.push_back(D->FClasseTable);
  }
}

TTableDbXML* TBaseDbXML::TableDeClasse(TypeClasseArticle AClasseArticle) const {
  return AClasseArticle ? dynamic_cast<TTableDbXML*>(GetTable(AClasseArticle)) : nullptr;
}

TFichierXML* TBaseDbXML::FichierDeNoeudRacine(const String& ANom) const {
  const String Nom = MajusculesFr(ANom);
  for (const auto& F : FFichiers)
    if (MajusculesFr(F->FNoeudRacine) == Nom) return F.get();
  return nullptr;
}

// When FClassesTablesATransferer is set it decides alone and the exclusion list is not consulted;
// an empty list there transfers nothing. Otherwise every table goes except those in
// FClassesTablesNonTransferees.
Boolean TBaseDbXML::TableNonTransferee(TypeClasseTableDbXML AClasseTable) const {
  auto Contient = [AClasseTable](const std::vector<TypeClasseTableDbXML>& L) {
    return std::find(L.begin(), L.end(), AClasseTable) != L.end();
  };
  if (FClassesTablesATransferer) return !Contient(*FClassesTablesATransferer);
  return Contient(FClassesTablesNonTransferees);
}

void TBaseDbXML::TransfererTables(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // Here any status stops the transfer, even a warning, unlike the statuses of the single tables
  // below.
  AvantTransfertTables(AErreur);
  if (AErreur) return;
  for (TCustomTable* T : ChercherTables(ClasseArticleDe<TArticle>())) {
    auto* Table = dynamic_cast<TTableDbXML*>(T);
    if (!Table) continue;
    // A table knows only its runtime class, so its description is looked up among those
    // OuvrirTables met. It stays null for a table created another way, which is then transferred
    // unless an inclusion list is set.
    TypeClasseTableDbXML Classe = nullptr;
    for (TypeClasseTableDbXML C : FClassesTables)
      if (C->Classe == &Table->ClasseObjet()) Classe = C;
    if (TableNonTransferee(Classe)) continue;
    TRef<IErreurStatut> Erreur;
    Table->AvantTransfert(this, Erreur);
    // A warning from AvantTransfert skips the transfer of this table alone; an error or a
    // cancellation ends the loop, and ApresTransfertTables is then not called.
    if (!Erreur) Table->Transferer(this, Erreur);
    if (!Erreur) continue;
    if (Erreur->AvecErreur() || Erreur->EstAnnulation()) {
      AErreur = Erreur;
      return;
    }
    TracerErreur(Erreur.get());
  }
  ApresTransfertTables(AErreur);
}

void TBaseDbXML::LireFichiers(Boolean& AAnnule, TRef<IErreurStatut>& AErreur) {
  // True until files are chosen, so a refused choice returns as a cancellation without an error.
  AAnnule = true;
  AErreur = nullptr;
  String Dossier = GetCheminMemorise();
  if (!ChoisirFichiers(FFichiers, Dossier)) {
    ApresLecture();
    return;
  }
  auto Lecteur = std::make_unique<TDbXMLReader>(this, nullptr, nullptr, nullptr);
  AAnnule = false;
  IFichePatienceDbXML* Fiche = GetFichePatience();
  Fiche->Afficher();
  TRef<IErreurStatut> Erreur;
  for (const auto& F : FFichiers) {
    if (!F->FAImporter) continue;
    std::error_code Code;
    // The overload with an error code does not throw on a failed query: a path that cannot be
    // examined is reported as a missing file.
    if (!std::filesystem::exists(std::filesystem::path(F->FChemin), Code)) {
      AErreur = TErreurStatut::Creer(Texte(SFichierDbXMLInexistant, {F->FChemin}), KStatutErreurRapportee);
      return;
    }
    Fiche->SetTitre(String(std::filesystem::path(F->FChemin).filename().u16string()));
    Dossier = F->CheminAMemoriser();
    // One reader serves all the files, so the associations of the previous kind must go before
    // this kind declares its own. The root node is updated after that declaration and before the
    // file is read.
    Lecteur->ViderAssociations();
    F->InitialisationAssociationCleBase1erNiveau(*Lecteur);
    Lecteur->MettreAJourNoeudRacine();
    TracerLigne(KGenreTraceNormal, Texte(SImportationFichier, {F->FChemin}), true);
    Lecteur->LireFichier(F->FChemin, Erreur);
    // Any status ends the reading, leaving the remaining files unread. The steps after the loop
    // still run, and the folder remembered is that of the last file tried.
    if (Erreur) break;
  }
  Fiche->SetTitre(Texte(SImportTermine));
  Lecteur.reset();
  MemoriserChemin(Dossier);
  ApresLecture();
  AErreur = Erreur;
}

// AAnnule keeps the caller's value when PeutExecuter refuses or when the declaration of files and
// tables fails. AErreur comes back nil even after a failure, which shows only in the report or the
// message box.
void TBaseDbXML::Executer(Boolean& AAnnule, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (!PeutExecuter()) return;
  TRef<IErreurStatut> Erreur;
  try {
    CreerFichiers();
    OuvrirTables();
  } catch (const Exception& E) {
    Erreur = TErreurStatut::Creer(Texte(SDeclarationTables, {E.Message()}), KStatutErreurRapportee);
  }
  if (!Erreur) {
    SetEtat(EI_EnChargement);
    try {
      LireFichiers(AAnnule, Erreur);
    } catch (const std::exception& E) {
      Erreur = ErreurDeException(E);
    }
    // Reached after a failed reading too, since the handler above has turned the exception into a
    // status; the base does not stay in its loading state.
    SetEtat(EI_Valide);
    if (Erreur && Erreur->EstAnnulation()) AAnnule = true;
    // Nothing is transferred after a partial reading: one status from one file is enough to keep
    // all the tables back.
    if (!AAnnule && !Erreur) {
      IFichePatienceDbXML* Fiche = GetFichePatience();
      if (Fiche->EstVisible()) Fiche->Masquer();
      if (AvecTransfert()) {
        try {
          TransfererTables(Erreur);
          if (!Erreur)
            ApresTransfert(Erreur);
          else if (Erreur->EstAnnulation())
            AAnnule = true;
        } catch (const std::exception& E) {
          Erreur = ErreurDeException(E);
        }
      } else {
        // A run without transfer ends as cancelled though it has no error, which also skips the
        // final wait below.
        AAnnule = true;
      }
    }
  }
  LibererFichiers();
  IFichePatienceDbXML* Fiche = GetFichePatience();
  if (Erreur) {
    TracerErreur(Erreur.get());
    // Without a report TracerErreur writes nothing, so the message box is the only place where the
    // operator sees the error.
    if (!FAvecTraces) {
      if (Fiche->EstVisible()) Fiche->Masquer();
      AfficherErreurSansRapport(Erreur->GetMessage(), Texte(STraitementImpossible));
    } else {
      TracerLignesFinales(KGenreTraceErreur, Texte(STraitementImpossible));
    }
  } else {
    TracerLignesFinales(KGenreTraceNormal, Texte(STraitementReussi));
  }
  AErreur = nullptr;
  // The window waits for the operator only when there is a report to read and the run was not
  // cancelled.
  if (FAvecTraces && !AAnnule) {
    Fiche->Afficher();
    Fiche->AttendreFin();
    Fiche->Masquer();
  }
  if (Fiche->EstVisible()) Fiche->Masquer();
}

// ---------------------------------------------------------------------------------------------

void TBaseDbXML::TracerLigne(Integer AGenre, const String& ATexte, Boolean AAfficher) {
  if (!FAvecTraces) return;
  // Past the bound a line is only counted, neither kept nor shown. With a bound of 3, the fourth
  // and fifth lines leave 3 in the report and FLignesOmises at 2.
  if (!FBorneLevee && static_cast<Integer>(FLignesRapport.size()) >= FBornes.FNombreMaxLignesRapport) {
    ++FLignesOmises;
    return;
  }
  const String Ligne = Format(u"%s%s", {String(PrefixeGenre(AGenre)), ATexte});
  if (!FTraceur) FTraceur = std::make_unique<TTraceurTexte>();
  FTraceur->TracerChaine(Ligne);
  FLignesRapport.push_back(Ligne);
  // The window skips a text equal to the last one shown, while the report keeps each repeat. The
  // comparison leaves out the prefix, so the same text as a warning and then as an error is shown
  // once.
  if (AAfficher && ATexte != FDerniereTraceAffichee) {
    FDerniereTraceAffichee = ATexte;
    GetFichePatience()->AjouterTrace(Ligne + u"\r\n");
  }
}

void TBaseDbXML::TracerLignesFinales(Integer AGenre, const String& ATexte) {
  if (!FAvecTraces) return;
  // The closing lines are always kept: the line of those left out, an empty line, the last one.
  FBorneLevee = true;
  // Must run with the bound lifted, or this line would itself be counted as left out. With a bound
  // of 3 and 2 lines omitted, the report ends at 6 lines: 3 kept, this one, the empty one and the
  // last. The count then returns to 0.
  if (FLignesOmises > 0) {
    TracerLigne(KGenreTraceAvertissement, Texte(SLignesOmises, {FBornes.FNombreMaxLignesRapport, FLignesOmises}), true);
    FLignesOmises = 0;
  }
  TracerLigneVide();
  TracerLigne(AGenre, ATexte, true);
  FBorneLevee = false;
}

void TBaseDbXML::TracerErreur(IErreurStatut* AErreur) {
  // The status is a sum of flags compared as a number: 72 (64 + 8) is written as a warning and not
  // shown, 132 (128 + 4) is written as an error and shown, and a plain cancellation, 16, is not
  // written.
  if (!AErreur || AErreur->Statut() < SE_Tracer) return;
  const TypeStatutErreur Statut = AErreur->Statut();
  const Integer Genre = (Statut & SE_Erreur)            ? KGenreTraceErreur
                        : (Statut & SE_Avertissement) ? KGenreTraceAvertissement
                                                      : KGenreTraceNormal;
  TracerLigne(Genre, AErreur->GetMessage(), (Statut & SE_Afficher) != 0);
}

void TBaseDbXML::AvancerProgression() { GetFichePatience()->Avancer(1); }

}  // namespace qv

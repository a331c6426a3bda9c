/*
 * Brings the articles of another base's file into the current base. Importer holds the other base
 * loaded for the time of ExecuterImportation; ImporterDonnees takes the declared tables, lists the
 * source numbers, then hands each article, read into a buffer, to its table's procedure.
 * TraduireEtChercherArticleDest rewrites the references of that buffer with the key translator and
 * looks for the matching destination article. Creations, modifications and refusals are counted
 * per table and become the lines of the final report.
 */
#include "imports/otherbase/importer/VltImportDonneesD1AutreBase.h"

#include <utility>

#include "app/GestionnaireFichier.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "imports/otherbase/importer/VltBaseAuxiliaireChargee.h"
#include "school/tables/core/BaseXiVlt.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "tables/IndexXi.h"
#include "tables/XiCS.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

// Ends the import of one article only: TraduireEtChercherArticleDest throws it and the loop of
// ImporterArticlesTable catches it. A table's procedure that calls the former must let it pass, or
// it would go on with an article whose references are not translated.
QV_DEFINIR_EXCEPTION(EExceptionArticleAutreBaseRefuse)

namespace {

const String CFinLigneRapport = u"\r\n";

const String& NomDe(const TClasse& AClasse) { return AClasse.NomClasse(); }

// The in-memory school base of a stored base (the list's, for a stored base that holds none).
TBaseXiDor* BaseXiDorDe(TNetBase* ANetBase) {
  if (!ANetBase) return nullptr;
  if (auto* Base = dynamic_cast<TBaseXiDor*>(ANetBase->GetBaseXi())) return Base;
  const Integer Rang = GetListeBases().RangNetBase(ANetBase);
  return Rang >= 0 ? dynamic_cast<TBaseXiDor*>(GetBaseXiParNumero(Rang)) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Articles, contexts, names and phrases

void TListeArticlesAImporter::AjouterReference(const TClasse& AClass, Cardinal AReference) {
  // Adds one number to the class's set, which is made at the first one.
  FDictionnaire[NomDe(AClass)].Ajouter(AReference);
}

void TListeArticlesAImporter::AjouterReferences(const TClasse& AClass, const TypeEnsembleCardinal& AReferences) {
  AjouterReferences(NomDe(AClass), AReferences);
}

void TListeArticlesAImporter::AjouterReferences(const String& ANomClasse, const TypeEnsembleCardinal& AReferences) {
  // Replaces the whole set where AjouterReference adds to it: {1, 2} followed by a call with {4}
  // leaves {4}.
  FDictionnaire[ANomClasse] = AReferences;
}

void TListeArticlesAImporter::EnleverReference(const TClasse& AClass, Cardinal AReference) {
  // A class without a set is left without one; a set that loses its last number stays, empty, and
  // reads the same as a missing one.
  if (const auto It = FDictionnaire.find(NomDe(AClass)); It != FDictionnaire.end()) It->second.Retirer(AReference);
}

TypeEnsembleCardinal TListeArticlesAImporter::GetReferences(const TClasse& AClass) const {
  return GetReferences(NomDe(AClass));
}

TypeEnsembleCardinal TListeArticlesAImporter::GetReferences(const String& ANomClasse) const {
  const auto It = FDictionnaire.find(ANomClasse);
  return It == FDictionnaire.end() ? TypeEnsembleCardinal() : It->second;
}

void TDictionnaireContexteImportation::AjouterContexte(const TClasse& AClassType, TypeGenreContexteImportation AGenre) {
  // One genre per class: a later declaration replaces the former.
  FDictionnaire[NomDe(AClassType)] = AGenre;
}

bool TDictionnaireContexteImportation::Est(const TClasse& AClassType, TypeGenreContexteImportation AGenre) const {
  const auto It = FDictionnaire.find(NomDe(AClassType));
  // A class that was never declared has no genre, so EstCreationTotal and EstMisAJour are both
  // False for it.
  return It != FDictionnaire.end() && It->second == AGenre;
}

bool TDictionnaireContexteImportation::EstCreationTotal(const TClasse& AClassType) const {
  return Est(AClassType, IABCI_CreationTotal);
}

bool TDictionnaireContexteImportation::EstMisAJour(const TClasse& AClassType) const {
  return Est(AClassType, IABCI_MiseAJour);
}

// The report can name only the classes listed here. A table displayed without an entry gets an
// empty name, and MessageImportation then skips its lines, so a new displayed table needs its
// entry too.
TDictionnaireTableChaineNom::TDictionnaireTableChaineNom()
    : FDictionnaire{
          {u"TXiAbsenceEleve", {u"absence", u"absences", Feminin}},
          {u"TXiCompetence", {u"compétence", u"compétences", Feminin}},
          {u"TXiDossier", {u"dossier de la vie scolaire", u"dossiers de la vie scolaire", Masculin}},
          {u"TXiMaitreDeStage", {u"maître de stage", u"maîtres de stage", Masculin}},
          {u"TXiPalier", {u"palier", u"paliers", Masculin}},
          {u"TXiPersonnel", {u"personnel", u"personnels", Masculin}},
          {u"TXiPilierDeCompetence", {u"pilier de compétences", u"piliers de compétences", Masculin}},
          {u"TXiProfesseur", {u"professeur", u"professeurs", Masculin}},
          {u"TXiPunition", {u"punition", u"punitions", Feminin}},
          {u"TXiSanction", {u"sanction", u"sanctions", Feminin}},
          {u"TXiSousItem", {u"sous item", u"sous items", Masculin}},
          {u"TXiStage", {u"stage", u"stages", Masculin}},
      } {}

String TDictionnaireTableChaineNom::ChaineNomTable(const String& ANomClasse, TypeNombre ANombre, TypeGenre& AGenre) const {
  // The genre is set even when the name comes back empty; the caller must test the name, since
  // Feminin is also the answer for an unknown class.
  AGenre = Genre(ANomClasse);
  return ANombre == Singulier ? NomSingulier(ANomClasse) : NomPluriel(ANomClasse);
}

TypeGenre TDictionnaireTableChaineNom::Genre(const String& ANomClasse) const {
  const auto It = FDictionnaire.find(ANomClasse);
  return It == FDictionnaire.end() ? Feminin : It->second.FGenre;
}

String TDictionnaireTableChaineNom::NomSingulier(const String& ANomClasse) const {
  const auto It = FDictionnaire.find(ANomClasse);
  return It == FDictionnaire.end() ? String() : It->second.FNomSingulier;
}

String TDictionnaireTableChaineNom::NomPluriel(const String& ANomClasse) const {
  const auto It = FDictionnaire.find(ANomClasse);
  return It == FDictionnaire.end() ? String() : It->second.FNomPluriel;
}

// The three enumerations index the array directly, so their values must follow its order:
// masculine then feminine, singular then plural, creation, modification then error. Feminin,
// Pluriel and IAB_Modification give "ont été modifiées".
String TDictionnaireChaineAvecGenreNombre::GetChaine(TypeGenre AGenre, TypeNombre ANombre,
                                                    TypeGenreNotification AGenreNotification) {
  // [genre][number][notification]
  static const char16_t* const Phrases[2][2][3] = {
      {{u"a été importé", u"a été modifié", u"n'a pu être importé"},
       {u"ont été importés.", u"ont été modifiés.", u"n'ont pu être importés."}},
      {{u"a été importée", u"a été modifiée", u"n'a pu être importée"},
       {u"ont été importées", u"ont été modifiées", u"n'ont pu être importées"}},
  };
  return Phrases[AGenre][ANombre][AGenreNotification];
}

// ---------------------------------------------------------------------------------------------
// The report

void TInformationsImportations::Incrementer(std::map<String, Cardinal>& ADictionnaire, const TClasse& AClass) {
  // A class counted for the first time starts from 0, and the message must be built again.
  ++ADictionnaire[NomDe(AClass)];
  FMessageEstARecalculer = true;
}

void TInformationsImportations::IncrementerCompteurErreur(const TClasse& AClass) {
  Incrementer(FDictionnaireErreurs, AClass);
  // The total also takes the errors of tables that are not displayed; it lets MessageImportation
  // tell a failed import from a plain success when no line could be written.
  ++FNombreErreursTotal;
}

void TInformationsImportations::AjouterTableAAfficher(const TClasse& AClass) {
  // A list searched in full rather than a set, because the order of first addition is the order of
  // the tables in the report.
  for (const String& N : FListeTablesAffichees)
    if (N == NomDe(AClass)) return;
  FListeTablesAffichees.push_back(NomDe(AClass));
}

void TInformationsImportations::SetTitreMessageImportation(const String& ATitre) {
  // An empty title keeps the one already there.
  if (!ATitre.empty()) FTitreMessage = ATitre;
}

Cardinal TInformationsImportations::Lire(const std::map<String, Cardinal>& ADictionnaire, const String& ANomClasse) {
  const auto It = ADictionnaire.find(ANomClasse);
  // Found by find, so asking for a class without a counter answers 0 and creates none.
  return It == ADictionnaire.end() ? 0 : It->second;
}

Cardinal TInformationsImportations::Compteur(const TClasse& AClass, TypeGenreNotification AGenre) const {
  // Every genre other than creation and modification reads the error counters.
  const auto& D = AGenre == IAB_Creation ? FDictionnaireCreations
                  : AGenre == IAB_Modification ? FDictionnaireModifications
                                               : FDictionnaireErreurs;
  return Lire(D, NomDe(AClass));
}

const String& TInformationsImportations::MessageImportation() {
  if (!FMessageEstARecalculer) return FMessageImportation;
  FMessageImportation.clear();
  for (const String& Table : FListeTablesAffichees) {
    // For each table the lines come as creations, modifications, then errors.
    const std::pair<const std::map<String, Cardinal>*, TypeGenreNotification> Compteurs[] = {
        {&FDictionnaireCreations, IAB_Creation},
        {&FDictionnaireModifications, IAB_Modification},
        {&FDictionnaireErreurs, IAB_Erreur}};
    for (const auto& [Dictionnaire, Notification] : Compteurs) {
      const Cardinal N = Lire(*Dictionnaire, Table);
      if (N == 0) continue;
      // One created teacher gives "1 professeur a été importé"; three modified absences give "3
      // absences ont été modifiées". The noun and the phrase take the same number and genre.
      const TypeNombre Nombre = N == 1 ? Singulier : Pluriel;
      TypeGenre Genre = Feminin;
      const String Nom = FDictionnaireTableChaineNom.ChaineNomTable(Table, Nombre, Genre);
      if (Nom.empty()) continue;
      FMessageImportation += Format(u"%d %s %s%s", {static_cast<Integer>(N), Nom,
                                                    TDictionnaireChaineAvecGenreNombre::GetChaine(Genre, Nombre, Notification),
                                                    CFinLigneRapport});
    }
  }
  // No line was written: either nothing was counted, or only tables that are not displayed or have
  // no name were. Any error counted selects the error text, otherwise the text of imported data is
  // used.
  if (FMessageImportation.empty())
    FMessageImportation = FNombreErreursTotal != 0 ? Texte(SErreurImportationDonnees) + CFinLigneRapport : Texte(SDonneesImportees);
  return FMessageImportation;
}

void TInformationsImportations::AfficherMessageImportation() {
  const String& Message = MessageImportation();
  if (!Message.empty()) AfficherMessage(true, Message, FTitreMessage, GBM_Information, BM_Valider);
}

// ---------------------------------------------------------------------------------------------
// The importer

TImportateurDonneesAutreBase_Base::TImportateurDonneesAutreBase_Base()
    : FTranslateur(std::make_unique<TTranslateurCle>()) {}

TImportateurDonneesAutreBase_Base::~TImportateurDonneesAutreBase_Base() = default;

bool TImportateurDonneesAutreBase_Base::LireBaseSource(const String& ANomFichier, TNetBase* ASource) {
  return TBaseAuxiliaireChargee::LireParGestionnaire(ANomFichier, ASource, FIHMGestionFichier);
}

bool TImportateurDonneesAutreBase_Base::Importer(const String& ANomFichier) {
  // Set before Charger, which compares the file with this base's files and makes another number
  // current during the read.
  FNetBaseDest = GetNetBaseParNumero(GetNumeroBaseCourante());
  // The served base is never read as its own source: its file would then be open twice, once
  // for writing.
  TBaseAuxiliaireChargee Source;
  const TypeIssueChargementBaseAuxiliaire Issue = Source.Charger(
      ANomFichier, FNetBaseDest, [this](const String& ANom, TNetBase* ABase) { return LireBaseSource(ANom, ABase); });
  if (Issue == TypeIssueChargementBaseAuxiliaire::BaseOuverte) {
    AfficherMessage(true, Texte(SFichierBaseChargee, {ANomFichier}), String(), GBM_Information, BM_Valider);
    return false;
  }
  // Nothing is displayed here for a file that could not be read: FIHMGestionFichier, handed to the
  // reader by LireBaseSource, is what tells why.
  if (Issue != TypeIssueChargementBaseAuxiliaire::Lue) return false;
  // The other base forgotten before the guard frees its number, on every path.
  struct TOubliSource {
    TImportateurDonneesAutreBase_Base& I;
    ~TOubliSource() {
      I.FNetBaseSrc = nullptr;
      I.FBaseXiSrc = nullptr;
    }
  } Oubli{*this};
  // Oubli is declared after Source and therefore destroyed first, so the two source pointers are
  // cleared while the base is still loaded, also when ExecuterImportation throws. Keep that order
  // of declaration.
  FNetBaseSrc = Source.NetBase();
  ExecuterImportation();
  // True says that the file was read and ExecuterImportation returned, not that articles were
  // imported; refused articles show only in the counters and the journal.
  return true;
}

// The order of the steps matters: the declarations fill FTablesAImporter, which the listing of the
// articles filters on, and the compatibility check comes before any article is handed to a
// procedure.
void TImportateurDonneesAutreBase_Base::ImporterDonnees() {
  FBaseXiSrc = BaseXiDorDe(FNetBaseSrc);
  FBaseXiDest = BaseXiDorDe(FNetBaseDest);
  if (!FBaseXiSrc || !FBaseXiDest) return;
  DeclarerDonneesAImporter();
  if (!VerifierCompatibiliteBases()) {
    AfficherErreursImportAutreBase(FErreurImport);
    return;
  }
  RecenserArticlesAImporter();
  if (FProgression) {
    // One step per declared table and one for ApresImportationTables: 4 tables give a maximum of
    // 5.
    FProgression->SetMaximum(FTablesAImporter.Count() + 1);
    FProgression->Reinitialiser();
  }
  try {
    // The tables go in the order of the destination base, not in that of their declaration. A
    // reference can be translated only if its pair is already recorded, so a table that refers to
    // another depends on this order.
    for (Integer I = 0; I < FBaseXiDest->NombreTables(); ++I) {
      TXiClientServeur_* Dest = FBaseXiDest->GetTableParIndice(I);
      if (!Dest || !FTablesAImporter.Contient(Dest->ClasseObjet().NomClasse())) continue;
      TXiClientServeur_* Src = FBaseXiSrc->GetTable(Dest->ClasseObjet());
      // Advanced before the source table is tested, so a declared table that the other base lacks
      // still counts for its step.
      if (FProgression) FProgression->Avancer(1);
      const auto Infos = FAssocNomDonneeInfos.find(Dest->ClasseObjet().NomClasse());
      if (Src && Infos != FAssocNomDonneeInfos.end()) ImporterTable(Src, Dest, Infos->second);
    }
    // Runs before the translator is dropped: it is the last step that can still translate a source
    // number.
    ApresImportationTables();
    if (FProgression) FProgression->Avancer(1);
  } catch (...) {
    // The progress is closed and the pairs dropped as on the normal path, then the exception goes
    // on to the caller. Article refusals do not come here from the table walk, which catches them
    // itself.
    if (FProgression) FProgression->Terminer();
    FTranslateur.reset();
    throw;
  }
  if (FProgression) FProgression->Terminer();
  // The pairs hold for this run's source base only. Once they are gone,
  // TraduireEtChercherArticleDest gives 0 for every reference it is asked to translate.
  FTranslateur.reset();
}

void TImportateurDonneesAutreBase_Base::RecenserArticlesAImporter() {
  if (!FBaseXiSrc) return;
  for (Integer I = 0; I < FBaseXiSrc->NombreTables(); ++I) {
    TXiClientServeur_* Table = FBaseXiSrc->GetTableParIndice(I);
    if (!Table || !FTablesAImporter.Contient(Table->ClasseObjet().NomClasse())) continue;
    TypeEnsembleCardinal Numeros;
    // All the numbers of the source table are taken, and the set replaces any earlier one for that
    // class. A number to be left out must therefore be removed with EnleverReference after this
    // listing, not before.
    Numeros.AjouterTableau(Table->ListeNumeros());
    FListeArticlesAImporter.AjouterReferences(Table->ClasseObjet().NomClasse(), Numeros);
  }
}

bool TImportateurDonneesAutreBase_Base::VerifierCompatibiliteBases() {
  // Forgets the findings of an earlier check and accepts the bases. A check that answers False
  // must fill FErreurImport first: for an empty set AfficherErreursImportAutreBase shows nothing,
  // and the import would stop without a word.
  FErreurImport.Vider();
  return true;
}

void TImportateurDonneesAutreBase_Base::ImporterTable(TXiClientServeur_* ATableSrc, TXiClientServeur_*,
                                                      const TInfosImportationDonneeTable& AInfos) {
  // The destination table is not needed for the walk itself; the procedure reaches it by class
  // when it looks for its article.
  ImporterArticlesTable(ATableSrc, AInfos);
}

void TImportateurDonneesAutreBase_Base::ImporterArticlesTable(TXiClientServeur_* ATableSrc,
                                                              const TInfosImportationDonneeTable& AInfos) {
  // A table declared without a procedure is passed over.
  if (!ATableSrc || !AInfos.FProcImportation) return;
  // One buffer serves all the articles of the table: each read overwrites the previous article, so
  // a procedure must not keep the pointer it receives.
  const TBufferTemporaire Article(ATableSrc);
  for (Cardinal N : FListeArticlesAImporter.GetReferences(ATableSrc->ClasseObjet().NomClasse()).GetTableau()) {
    // A number the other base no longer holds has nothing to bring.
    if (!ATableSrc->LireArticle(N, Article.get())) continue;
    // Kept for a refusal, which names this source number in the journal and in its exception.
    FCleSrcEnCours = N;
    try {
      // Only the refusal of an article is caught below; any other exception ends the walk and the
      // whole import through ImporterDonnees.
      AInfos.FProcImportation(Article.get(), N);
    } catch (const EExceptionArticleAutreBaseRefuse&) {
      // Counted and journalled where it was refused; the next article comes.
    }
  }
  FCleSrcEnCours = 0;
}

void TImportateurDonneesAutreBase_Base::AjouterDonneeAImporter(const TClasse& AClassType, bool AAfficher,
                                                               TProcedureImportDonneesAutreBase AProcImportation,
                                                               TypeGenreContexteImportation AGenre,
                                                               TIndexComparaison_* AIndexNonUnique) {
  const String& Nom = NomDe(AClassType);
  // Declaring a class again replaces its procedure and its genre.
  FAssocNomDonneeInfos[Nom] = TInfosImportationDonneeTable{std::move(AProcImportation)};
  FTablesAImporter.Ajouter(Nom);
  FDictionnaireContexte.AjouterContexte(AClassType, AGenre);
  // A nil index leaves an earlier one in place. ChercherArticleDest uses this index only for a
  // class without a natural key whose genre is not total creation.
  if (AIndexNonUnique) FDictionnaireIndexNonUnique[Nom] = AIndexNonUnique;
  if (AAfficher) FInformationsImportations.AjouterTableAAfficher(AClassType);
}

// Changes AArticle in place, then searches with the translated content. With the pair 12 to 40
// recorded, a reference to 12 becomes 40. Call it once per article read: a second call would take
// 40 for a source number and translate it again.
Cardinal TImportateurDonneesAutreBase_Base::TraduireEtChercherArticleDest(void* AArticle, const TClasse& AClass) {
  if (TXiClientServeur_* Src = FBaseXiSrc ? FBaseXiSrc->GetTable(AClass) : nullptr) {
    try {
      Src->TraduireReferences(AArticle, true, [this](TXiClientServeur_* ATable, Cardinal ANumero, bool AParIdent) -> Cardinal {
        // 0 when the pair is unknown or the translator is gone; a number of the other base is
        // never returned as it is.
        const Cardinal Dest = FTranslateur ? FTranslateur->TraduireReference(ATable, ANumero) : 0;
        if (!AParIdent || Dest == 0) return Dest;
        // A field that holds an ident receives the served article's ident.
        TXiClientServeur_* TableDest = FBaseXiDest ? FBaseXiDest->GetTable(ATable->ClasseObjet()) : nullptr;
        // The translator holds article numbers only, hence this second step from the destination
        // number to its ident; without a destination table the reference has no counterpart and
        // gets 0.
        return TableDest ? TableDest->IdentDeNumero(Dest) : 0;
      });
    } catch (const EExceptionReferencementInvalide&) {
      // Its numbers are the other base's: written here they would designate unrelated articles.
      IncrementerCompteur(AClass, IAB_Erreur);
      const String Detail = Texte(SArticleAutreBaseRefuse, {NomDe(AClass), static_cast<Integer>(FCleSrcEnCours)});
      const String& Titre = FInformationsImportations.TitreMessage();
      // The journal entry bears the report's title, or the default import title when none was set.
      AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie),
                               Titre.empty() ? Texte(STitreImportAutreBase) : Titre, Detail, 1);
      // Thrown once the refusal is counted and journalled, so the code that catches it must not
      // count it again.
      throw EExceptionArticleAutreBaseRefuse(Detail, NomDe(AClass), FCleSrcEnCours);
    }
  }
  // Also reached when the source base has no such table; the article is then searched as it
  // stands, untranslated.
  return ChercherArticleDest(AArticle, AClass);
}

// Answers the number of the destination article that matches AArticle, 0 for none. The comparison
// is made with the destination's indexes, so any reference in the key must already hold a
// destination number.
Cardinal TImportateurDonneesAutreBase_Base::ChercherArticleDest(const void* AArticle, const TClasse& AClass) {
  TXiClientServeur_* Dest = FBaseXiDest ? FBaseXiDest->GetTable(AClass) : nullptr;
  if (!Dest) return 0;
  if (TIndexComparaison_* Cle = Dest->ChercherIndexCleNaturelle()) {
    const TCardinalDynArray Numeros = Cle->ListeNumerosDeCle(AArticle, 0);
    // Only a single match is accepted: {7} gives 7, while an empty list or {7, 9} gives 0, since
    // nothing tells which of the two is meant.
    return Numeros.size() == 1 ? Numeros[0] : 0;
  }
  // Tested after the natural key, which therefore still finds existing articles in a table of
  // total creation; without such a key, these tables are never matched.
  if (FDictionnaireContexte.EstCreationTotal(AClass)) return 0;
  const auto It = FDictionnaireIndexNonUnique.find(NomDe(AClass));
  // Last resort, the index given at the declaration; without one the article counts as not found.
  return It == FDictionnaireIndexNonUnique.end() ? 0 : It->second->NumeroDeCle(AArticle, 0);
}

void TImportateurDonneesAutreBase_Base::IncrementerCompteur(const TClasse& AClass, TypeGenreNotification AGenre) {
  switch (AGenre) {
    case IAB_Creation: FInformationsImportations.IncrementerCompteurCreation(AClass); break;
    case IAB_Modification: FInformationsImportations.IncrementerCompteurModification(AClass); break;
    case IAB_Erreur: FInformationsImportations.IncrementerCompteurErreur(AClass); break;
  }
}

Cardinal TImportateurDonneesAutreBase_Base::NombreArticlesDest(const TClasse& AClass) const {
  TXiClientServeur_* Dest = FBaseXiDest ? FBaseXiDest->GetTable(AClass) : nullptr;
  // 0 stands for an empty table as well as for a missing table or base.
  return Dest ? static_cast<Cardinal>(Dest->NombreArticles()) : 0;
}

void TImportateurDonneesAutreBase_Base::EnregistrerBaseDest() {
  // Importer clears only the source side when it ends, so the destination is still known here
  // afterwards.
  if (!FNetBaseDest) return;
  // Saved under the base's own file name; when the application gives no file manager, nothing is
  // written and the caller is not told.
  if (const auto Gestionnaire = TGestionnaireFichier::CreerDepuisApplication(FNetBaseDest->GetNomFichier(), FNetBaseDest, {}))
    Gestionnaire->EnregistrerLaBaseCourante();
}

}  // namespace qv

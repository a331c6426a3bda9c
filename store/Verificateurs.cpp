/*
 * Runs integrity checks over the tables of a base and, when asked, corrects what they find.
 * TVerificateurBase goes through the tables twice: first for invalid references, then for the
 * specific checks, which skip the articles the first pass found faulty unless correction is on.
 * Each TVerificateurTable owns its checks and keeps its correctors by field, and gathers faults
 * and correction reports into one text returned as an IErreur. The options steer every stage:
 * correct, stop at the first fault, or run by hand. A stop request shared by the whole process is
 * asked for between tables and between articles.
 */
#include "store/Verificateurs.h"

#include <algorithm>
#include <chrono>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/config/OptionsLibrairies.h"
#include "core/systeme/Storage.h"
#include "store/ExceptionsNet.h"

namespace qv {

QV_RESOURCESTRING(SOptionInconnue, u"Inconnu")
QV_RESOURCESTRING(SErreurStandardArticle, u"%s (Table %s ArticleNumero %d)")
QV_RESOURCESTRING(SErreurStandardTable, u"%s (Table %s)")
QV_RESOURCESTRING(SSuppressionEffectuee, u"Suppression article effectuée")
QV_RESOURCESTRING(SSuppressionImpossible, u"Suppression article impossible (%s)")
QV_RESOURCESTRING(SModificationEffectuee, u"Modification article effectuée")
QV_RESOURCESTRING(SModificationImpossible, u"Modification article impossible (%s)")
QV_RESOURCESTRING(SModificationNumeroInvalide, u"Modification article impossible - Numero invalide")
QV_RESOURCESTRING(SArticleNumero, u"Article numéro %d : ")
QV_RESOURCESTRING(SLigneCorrection, u"   %s - %s")
QV_RESOURCESTRING(SExceptionSurCorrection, u"   %s - Exception sur correction = %s")
QV_RESOURCESTRING(SArticleNonVerifie, u"%s - Article n°%d non vérifié à cause d'erreurs de référencements")
QV_RESOURCESTRING(SCorrigerUnitaire, u"CORRIGER UNITAIRE : ")
QV_RESOURCESTRING(SResumeCorrections, u"RÉSUMÉ CORRECTIONS")
QV_RESOURCESTRING(SProblemesReferencements, u"DETECTION DE PROBLEMES DE REFERENCEMENTS")
QV_RESOURCESTRING(SProblemesMetiers, u"DETECTION PROBLEMES VERIFICATIONS METIERS (")
QV_RESOURCESTRING(SProblemes, u"DETECTION PROBLEMES !!")
QV_RESOURCESTRING(STopDurees, u"TOP 10 des durées de vérificateurs (total = %d ms) :")
QV_RESOURCESTRING(SLigneDuree, u"  %2d : %d ms pour le vérificateur n°%d de la table %s")
QV_RESOURCESTRING(SCorrecteurDouble, u"Un correcteur du champ %s est déjà déclaré pour la table %s")
QV_RESOURCESTRING(SVerificateurDouble, u"Un vérificateur de la table %s est déjà déclaré")

namespace {

constexpr char16_t CFinLigne_V[] = u"\r\n";
// A verification that neither corrects nor was asked for by hand looks at the loop after every
// this many articles of a table.
constexpr Integer CArticlesEntrePauses = 150;

TypeOptionsVerification OptionsVerificationDe(IOptionsVerification* AOptions) {
  // Null options give a default set; VerifierSpecifiques does nothing when its set is empty.
  return AOptions ? AOptions->GetOptions() : TypeOptionsVerification();
}

// An automatic verification gives way to the loop's waiting work.
bool VerificationDoitCeder(TypeOptionsVerification AOptions) {
  return !AOptions.Contient(OV_AvecCorrection) && !AOptions.Contient(OV_InvocationManuelle) &&
         Application().TravailEnAttente();
}

std::function<bool()>& DemandeArretVerification() {
  // Created at the first call and shared from then on: DefinirArretVerificationDemande assigns
  // through the returned reference and ArretVerificationDemande reads the same object.
  static std::function<bool()> Demande;
  return Demande;
}

bool CoutVerificateursActif() { return OptionsLibrairiesCourantes.database.coutVerificateurs; }

// Taken on the steady clock, so a change of the system time during a verification does not distort
// the duration.
Cardinal MillisecondesVerificationDepuis(std::chrono::steady_clock::time_point ADebut) {
  return static_cast<Cardinal>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - ADebut).count());
}

// This name is also a key: it finds a table's verifier in FVerificateurs and its faulty articles
// in TArticlesEnErreur. A null table gives the empty name.
String NomClasseTableVerifiee(const TXiClientServeur_* AXi) { return AXi ? AXi->ClasseObjet().NomClasse() : String(); }

// Success also comes back as an IErreur, whose message is the report of the deletion, so a caller
// cannot take a returned object as a sign of failure. An Exception becomes a message here;
// anything else thrown passes through.
TRef<IErreur> SupprimerArticleVerifie(TXiClientServeur_* AXi, Cardinal ANumero) {
  try {
    AXi->Supprimer(ANumero);
    return NouvelleErreur(Texte(SSuppressionEffectuee));
  } catch (const Exception& E) {
    return NouvelleErreur(Texte(SSuppressionImpossible, {E.Message()}));
  }
}

TRef<IErreur> ModifierArticleVerifie(TXiClientServeur_* AXi, Cardinal ANumero, const void* AEnregistrement) {
  try {
    AXi->Modifier(ANumero, AEnregistrement);
    return NouvelleErreur(Texte(SModificationEffectuee));
  } catch (const Exception& E) {
    return NouvelleErreur(Texte(SModificationImpossible, {E.Message()}));
  }
}

// One check on one article (or on the table): tested while Retester holds, the stop flag is
// clear and AExiste answers true; each fault and each correction's report go into ATexte.
template <class TTester, class TCorriger, class TExiste>
void VerifierBoucle(TOptionsVerificationArticle& AOptions, String& ATexte, TTester&& ATester, TCorriger&& ACorriger,
              TExiste&& AExiste) {
  // The options object is reused from one check to the next, so the count and the retest flag
  // start afresh here. One fault cured by one correction gives two tests and a count of 1.
  AOptions.NombreCorrections = 0;
  AOptions.Retester = true;
  // AExiste is asked before every test because the correction just made may have deleted the
  // article.
  while (AOptions.Retester && !AOptions.GetArret() && AExiste()) {
    TRef<IErreur> Erreur;
    ATester(Erreur);
    if (!Erreur) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, Erreur);
    // The stop comes before the correction: with both options set, the first fault is reported and
    // left uncorrected.
    if (AOptions.Contient(OV_ArretSurErreur)) {
      AOptions.SetArret(true);
      break;
    }
    if (AOptions.Contient(OV_AvecCorrection)) {
      ++AOptions.NombreCorrections;
      TRef<IErreur> Rapport;
      // The loop then tests again. A corrector that cannot cure its fault has to clear Retester,
      // otherwise the same fault is found and corrected over and over.
      ACorriger(Rapport);
      TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, Rapport);
    } else {
      AOptions.Retester = false;
    }
  }
}

}  // namespace

// An empty function withdraws the request: ArretVerificationDemande then answers false.
void DefinirArretVerificationDemande(std::function<bool()> ADemande) { DemandeArretVerification() = std::move(ADemande); }

bool ArretVerificationDemande() {
  const std::function<bool()>& D = DemandeArretVerification();
  return D && D();
}

// ---------------------------------------------------------------------------------------------
// Options

String TChaineVerification::StrOptionVerification(TypeOptionVerification AOption) {
  // The names come from the type descriptor of the enumeration, indexed by the option's value; a
  // value past the list gives the text for an unknown option.
  const auto& Noms = InfoTypeDe(static_cast<TypeOptionVerification*>(nullptr))->FNomsValeurs->Valeurs;
  const auto I = static_cast<size_t>(AOption);
  return I < Noms.size() ? Noms[I] : Texte(SOptionInconnue);
}

String TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions) {
  // OV_InvocationManuelle is taken as the highest option: one declared after it would not be
  // listed.
  constexpr Integer Dernier = OV_InvocationManuelle;
  String R = u"[";
  for (Integer I = 0; I <= Dernier; ++I) {
    if (!AOptions.Contient(static_cast<TypeOptionVerification>(I))) continue;
    Integer Fin = I;
    while (Fin < Dernier && AOptions.Contient(static_cast<TypeOptionVerification>(Fin + 1))) ++Fin;
    // R already holds the opening bracket, so a size above 1 means an item has been written.
    if (R.size() > 1) R += u",";
    R += StrOptionVerification(static_cast<TypeOptionVerification>(I));
    if (Fin > I) R += u".." + StrOptionVerification(static_cast<TypeOptionVerification>(Fin));
    I = Fin;
  }
  return R + u"]";
}

void CreerOptionsVerification(TypeOptionsVerification AOptions, TRef<IOptionsVerification>& AOptionsVerification) {
  AOptionsVerification = TRef<IOptionsVerification>(Construire<TImplOptionsVerification>(true, AOptions));
}

// ---------------------------------------------------------------------------------------------
// Checks

void TVerificationUnitaire::GenerationErreurStandard(const String& AInfos, Cardinal ANumeroArticle,
                                                     TRef<IErreur>& AErreur) {
  // Number 0 stands for a fault of the table as a whole, and the message then names no article.
  AErreur = ANumeroArticle == 0 ? NouvelleErreur(Texte(SErreurStandardTable, {AInfos, NomClasseTableVerifiee(FXi)}))
                                : NouvelleErreur(Texte(SErreurStandardArticle,
                                                       {AInfos, NomClasseTableVerifiee(FXi), ANumeroArticle}));
}

// The pointers are kept without ownership, so the base and the table must outlive the check. The
// AjouterVerification methods of TVerificateurTable call this before storing it.
void TVerificationUnitaire::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
  FBaseXi = ABaseXi;
  FXi = AXi;
}

TRef<IErreur> TVerificationUnitaire::SuppressionArticle(Cardinal ANumeroArticle) {
  return SupprimerArticleVerifie(FXi, ANumeroArticle);
}

TRef<IErreur> TVerificationUnitaire::ModificationArticle(Cardinal ANumeroArticle, const void* AEnregistrement) {
  return ModifierArticleVerifie(FXi, ANumeroArticle, AEnregistrement);
}

// Appends the child's message and those of its results, one per line, then drops the reference.
// "A" followed by a child "B" with a result "C" gives three lines with no break after the last,
// which is why VerifierSpecifiques may have to add one. A null child changes nothing.
void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(String& AStrErreur, TRef<IErreur>& AErreurFille) {
  if (!AErreurFille) return;
  String Messages = AErreurFille->GetMessage();
  for (const TRef<IResultat>& R : AErreurFille->GetTousLesResultats()) Messages += CFinLigne_V + R->GetMessage();
  if (!AStrErreur.empty()) AStrErreur += CFinLigne_V;
  AStrErreur += Messages;
  AErreurFille = nullptr;
}

void TVerificationArticle::GenerationErreurStandard(const String& AInfos, Cardinal ANumeroArticle,
                                                    TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Unlike the inherited method, number 0 gives no error at all here: an article check has nothing
  // to say about a whole table.
  if (ANumeroArticle != 0) TVerificationUnitaire::GenerationErreurStandard(AInfos, ANumeroArticle, AErreur);
}

void TVerificationArticle::Tester(Cardinal, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) { AErreur = nullptr; }

void TVerificationArticle::Corriger(Cardinal, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // A check that defines no correction of its own thus ends the loop of VerifierBoucle after one
  // test, even with OV_AvecCorrection.
  AOptions.Retester = false;
}

void TVerificationTable::Tester(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) { AErreur = nullptr; }

void TVerificationTable::Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.Retester = false;
}

// ---------------------------------------------------------------------------------------------
// Correctors

bool TCorrecteurArticle::Accepter(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
  FBaseXi = ABaseXi;
  FXi = AXi;
  // The field is looked up once, at the first call with a table, and the outcome is kept even when
  // nothing was found. The base and the table are replaced at each call.
  if (!FCherche && AXi) {
    FCherche = true;
    const TInfoChamp* C = AXi->GetInfosChamps()->GetInfoChamp(FNomChamp);
    // Only a field of type Cardinal is accepted, because TCorrecteurModification writes a Cardinal
    // straight into the field's place in the record.
    if (C && C->FTypeInfo == InfoTypeDe(static_cast<Cardinal*>(nullptr))) FChamp = C;
  }
  return FChamp != nullptr;
}

void TCorrecteurSuppression::Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) {
  AErreur = SupprimerArticleVerifie(FXi, ANumeroArticle);
}

void TCorrecteurModification::Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) {
  // The article may have been deleted by the corrector of another field, and the field is null
  // when Accepter refused it.
  if (!FXi || !GetChamp() || !FXi->ArticleExiste(ANumeroArticle)) {
    AErreur = NouvelleErreur(Texte(SModificationNumeroInvalide));
    return;
  }
  // The new value is put in a copy of the article, and the change reaches the table through
  // Modifier alone, so a refused modification is reported without this method having touched the
  // stored article.
  TBufferTemporaire Copie(FXi);
  FXi->LireArticle(ANumeroArticle, Copie.get());
  *static_cast<Cardinal*>(GetChamp()->Valeur(Copie.get())) = FValeur;
  AErreur = ModifierArticleVerifie(FXi, ANumeroArticle, Copie.get());
}

// ---------------------------------------------------------------------------------------------
// TVerificateurTable

TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi) : FBaseXi(ABaseXi), FXi(AXi) {}

// Destroys the checks and lets go of the correctors; the links to the base and the table stay, so
// new checks can be added at once.
void TVerificateurTable::Initialiser() {
  FVerificationsArticles.clear();
  FVerificationsTables.clear();
  FCorrecteurs.clear();
}

String TVerificateurTable::ClassXi() const { return NomClasseTableVerifiee(FXi); }

void TVerificateurTable::AjouterVerificationArticle(std::unique_ptr<TVerificationArticle> AVerification) {
  // The check is bound to this table before it is stored, so every check the loops meet has its
  // base and its table. AVerification must not be null.
  AVerification->Init(FBaseXi, FXi);
  FVerificationsArticles.push_back(std::move(AVerification));
}

void TVerificateurTable::AjouterVerificationTable(std::unique_ptr<TVerificationTable> AVerification) {
  AVerification->Init(FBaseXi, FXi);
  FVerificationsTables.push_back(std::move(AVerification));
}

// Sorts a check by its dynamic type, article first. The pointer is released before the typed owner
// takes it, so that a single owner remains. A check of neither kind is destroyed on return without
// a word, and a null one is ignored.
void TVerificateurTable::AjouterVerificationUnitaire(std::unique_ptr<TVerificationUnitaire> AVerification) {
  if (auto* A = dynamic_cast<TVerificationArticle*>(AVerification.get())) {
    AVerification.release();
    AjouterVerificationArticle(std::unique_ptr<TVerificationArticle>(A));
  } else if (auto* T = dynamic_cast<TVerificationTable*>(AVerification.get())) {
    AVerification.release();
    AjouterVerificationTable(std::unique_ptr<TVerificationTable>(T));
  }
}

void TVerificateurTable::DeclarerCorrecteurReference(const TRef<ICorrecteurArticle>& ACorrecteur) {
  // A corrector that finds no usable field in this table is ignored, not treated as an error.
  if (!ACorrecteur || !ACorrecteur->Accepter(FBaseXi, FXi)) return;
  // The key is the field's descriptor, the same one a faulty reference gives through Champ(). A
  // second corrector for a field raises and the first one stays.
  if (!FCorrecteurs.emplace(ACorrecteur->GetChamp(), ACorrecteur).second)
    throw EDuplicateKey(qv::Texte(SCorrecteurDouble, {ACorrecteur->GetChamp()->FNomChamp, ClassXi()}));
}

void TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                                                TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!AOptions || !FXi) return;
  const TypeOptionsVerification Options = AOptions->GetOptions();
  // This local name hides the function Texte, hence the qualified qv::Texte calls below.
  String Texte;
  std::vector<Cardinal> EnErreur;
  for (Cardinal N : FXi->ListeNumeros()) {
    if (ArretVerificationDemande()) break;
    if (!FXi->ArticleExiste(N)) continue;  // deleted by the correction of an earlier article
    const TReferencements Fautes = FXi->ReferencesInvalides(FXi->ContenuArticle(FXi->GetArticle(N, gaNil)));
    if (Fautes.empty()) continue;
    // VerifierSpecifiques looks these numbers up with a binary search, which relies on
    // ListeNumeros giving them in ascending order.
    if (AArticlesEnErreur) EnErreur.push_back(N);
    // The heading is written at the first fault, so an empty text at the end means that the table
    // has none.
    if (Texte.empty()) {
      const String Trait = u"---------------------------";
      Texte = Trait + CFinLigne_V + u"TABLE " + ClassXi() + CFinLigne_V + Trait + CFinLigne_V;
    }
    Texte += Format(qv::Texte(SArticleNumero), {N}) + TXiClientServeur_::TexteReferencements(Fautes) + CFinLigne_V;
    if (Options.Contient(OV_ArretSurErreur)) {
      AOptions->SetArret(true);
      break;
    }
    if (!Options.Contient(OV_AvecCorrection)) continue;
    for (TReferencement* R : Fautes) {
      // One article can have several faulty references, and the corrector of an earlier one may
      // have deleted it.
      if (!FXi->ArticleExiste(N)) break;
      const auto C = FCorrecteurs.find(R->Champ());
      // A fault in a field without a corrector is reported and left as it is.
      if (C == FCorrecteurs.end()) continue;
      // An Exception raised by one corrector becomes a line of the report, and the next fault is
      // still handled.
      try {
        TRef<IErreur> Rapport;
        C->second->Corriger(N, Rapport);
        const String Message = Rapport ? Rapport->GetMessage() : String();
        Texte += Format(qv::Texte(SLigneCorrection), {R->ToString(), Message}) + CFinLigne_V;
      } catch (const Exception& E) {
        Texte += Format(qv::Texte(SExceptionSurCorrection), {R->ToString(), E.Message()}) + CFinLigne_V;
      }
    }
  }
  // A table gets an entry only when it has faults, so the second pass reads a missing entry as
  // nothing to skip.
  if (AArticlesEnErreur && !EnErreur.empty()) (*AArticlesEnErreur)[ClassXi()] = std::move(EnErreur);
  if (!Texte.empty()) AErreur = NouvelleErreur(Texte);
}

void TVerificateurTable::VerifierSpecifiques(IOptionsVerification* AOptions, const std::vector<Cardinal>* AArticlesEnErreur,
                                             TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeOptionsVerification Options = OptionsVerificationDe(AOptions);
  if (!FXi || Options.EstVide() || (FVerificationsArticles.empty() && FVerificationsTables.empty())) return;
  // One options object serves every check of the run. The loops reset its stop flag, its retest
  // flag and its correction count, but not ContinuerArticles.
  TRef<TOptionsVerificationArticle> OptionsArticle = qv::Creer<TOptionsVerificationArticle>(true, Options);
  TOptionsVerificationArticle& O = *OptionsArticle;
  const bool Cout = CoutVerificateursActif();
  if (Cout)
    for (auto& V : FVerificationsArticles) V->TickCount = 0;
  // Each check's time summed before it is counted in milliseconds: one article's check takes
  // much less than one.
  std::vector<std::chrono::steady_clock::duration> Durees(Cout ? FVerificationsArticles.size() : 0);
  String Texte;
  bool Fin = false;
  Integer Rang = 0;
  for (Cardinal N : FXi->ListeNumeros()) {
    if (ArretVerificationDemande()) {
      Fin = true;
      break;
    }
    if (!FXi->ArticleExiste(N)) continue;
    if (AArticlesEnErreur && std::binary_search(AArticlesEnErreur->begin(), AArticlesEnErreur->end(), N)) {
      // A fault chained before ends without a line break: the line starts on a line of its own.
      if (!Texte.empty() && !Texte.ends_with(CFinLigne_V)) Texte += CFinLigne_V;
      Texte += Format(qv::Texte(SArticleNonVerifie), {NomClasse(), N}) + CFinLigne_V;
    } else {
      // A stop set while checking the previous article must not keep this one from being checked.
      O.SetArret(false);
      for (auto& V : FVerificationsArticles) {
        const auto Debut = std::chrono::steady_clock::now();
        VerifierBoucle(
            O, Texte, [&](TRef<IErreur>& E) { V->Tester(N, O, E); }, [&](TRef<IErreur>& E) { V->Corriger(N, O, E); },
            [&] { return FXi->ArticleExiste(N); });
        if (Cout) {
          // The check's index is worked out from its address in the vector, so no check may be
          // added or removed during the run.
          auto& Duree = Durees[static_cast<size_t>(&V - FVerificationsArticles.data())];
          Duree += std::chrono::steady_clock::now() - Debut;
          V->TickCount = static_cast<Cardinal>(std::chrono::duration_cast<std::chrono::milliseconds>(Duree).count());
        }
        if (O.GetArret()) {
          // Without OV_ArretSurErreur, a stop set by a check skips only the remaining checks of
          // this article; with it, the whole verification of the table ends.
          Fin = Options.Contient(OV_ArretSurErreur);
          break;
        }
      }
      if (Fin || !O.ContinuerArticles) break;
    }
    // Articles are counted from 1: the loop is looked at after the 150th, the 300th...
    if (++Rang % CArticlesEntrePauses == 0 && VerificationDoitCeder(Options)) break;
  }
  // Fin is still false when the articles ended early on ContinuerArticles or on waiting work, so
  // the table checks run in those cases too.
  if (!Fin) {
    O.SetArret(false);
    for (auto& V : FVerificationsTables) {
      VerifierBoucle(
          O, Texte, [&](TRef<IErreur>& E) { V->Tester(O, E); }, [&](TRef<IErreur>& E) { V->Corriger(O, E); },
          [] { return true; });
      if (O.GetArret() && Options.Contient(OV_ArretSurErreur)) break;
    }
  }
  // The caller's options are marked as stopped for a fault only, not when the stop was requested
  // from outside.
  if (Fin && AOptions && !ArretVerificationDemande()) AOptions->SetArret(true);
  if (!Texte.empty()) AErreur = NouvelleErreur(Texte);
}

void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& AVerificateur, Cardinal& AValeurMax,
                                             Integer& ARang) const {
  // The arguments carry the best result so far from one table to the next. The comparison is
  // strict: on equal times the first check met is kept, and from a maximum of 0 a check with no
  // counted time is not chosen.
  for (size_t I = 0; I < FVerificationsArticles.size(); ++I)
    if (FVerificationsArticles[I]->TickCount > AValeurMax) {
      AVerificateur = FVerificationsArticles[I].get();
      AValeurMax = AVerificateur->TickCount;
      ARang = static_cast<Integer>(I);
    }
}

void TVerificateurTable::CorrigerAvec(std::vector<std::unique_ptr<TVerificationUnitaire>> AVerifications,
                                      TRef<IErreur>& AErreur) {
  // The checks given join those of the table and stay there after this run, until Initialiser
  // empties the lists.
  for (auto& V : AVerifications) AjouterVerificationUnitaire(std::move(V));
  TRef<IOptionsVerification> Options;
  CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}, Options);
  TRef<IErreur> Resultat;
  // No list of faulty articles is kept: since correction is on, the specific checks that follow
  // must see every article that is left.
  VerifierReferencements(Options.get(), nullptr, Resultat);
  TRef<IErreur> Specifiques;
  VerifierSpecifiques(Options.get(), nullptr, Specifiques);
  // When the first stage reports nothing, the specific result is taken alone, without its
  // intermediate title.
  if (Resultat)
    RegrouperErreur(Specifiques, Resultat, qv::Texte(SCorrigerUnitaire) + NomClasse());
  else
    Resultat = Specifiques;
  RegrouperErreur(Resultat, AErreur, qv::Texte(SResumeCorrections));
}

// ---------------------------------------------------------------------------------------------
// TCustomVerifiable

QV_DEFINIR_CLASSE(TCustomVerifiable, TObjetInterfacable)
QV_DEFINIR_CLASSE(TVerificateurBase, TCustomVerifiable)

void TCustomVerifiable::DesactiverSurErreur(IOptionsVerification*, IErreur*) { SetVerificationActive(false); }

void TCustomVerifiable::SetVerificationActive(bool AActive) {
  // Setting the value already held tells no one. On a real change the new value is stored first,
  // so the handler reads it.
  if (FVerificationActive == AActive) return;
  FVerificationActive = AActive;
  if (SurChangementVerificationActive) SurChangementVerificationActive(TRef<IVerifiable>(this));
}

void TCustomVerifiable::Verifier(IOptionsVerification*, TRef<IErreur>& AErreur) { AErreur = nullptr; }

String TCustomVerifiable::TracerEnTete(TCustomTraceur* ATraceur) {
  if (!FAvecTrace) return {};
  return ATraceur->TracerAttribut(u"VerificationActive", FVerificationActive ? u"True" : u"False") +
         ATraceur->TracerAttribut(u"Options ", TChaineVerification::StrOptionsVerification(FOptionsParDefaut));
}

String TCustomVerifiable::TracerContenu(Boolean, TCustomTraceur*) { return {}; }

String TCustomVerifiable::Tracer(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!FAvecTrace) return {};
  // The tracer is settled here because TracerEnTete uses the one it receives without a test.
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  String R = Traceur->TracerDebutParagraphe(u"classe", ClasseObjet().NomClasse());
  // The indentation is raised for the header and the content only, and lowered before the closing
  // tag so that it lines up with the opening one.
  Traceur->SetIndentation(Traceur->Indentation() + 1);
  R += TracerEnTete(Traceur);
  R += TracerContenu(AComplet, Traceur);
  Traceur->SetIndentation(Traceur->Indentation() - 1);
  return R + Traceur->TracerFinParagraphe(u"classe");
}

// ---------------------------------------------------------------------------------------------
// TVerificateurBase

void TVerificateurBase::AjouterVerificateurTable(std::unique_ptr<TVerificateurTable> AVerificateur) {
  // The key is read before the verifier is moved into the map. Only one verifier per table class
  // is accepted; a second one raises and is destroyed with the argument.
  const String Cle = AVerificateur->ClassXi();
  if (FVerificateurs.contains(Cle)) throw EDuplicateKey(Texte(SVerificateurDouble, {Cle}));
  FVerificateurs.emplace(Cle, std::move(AVerificateur));
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(const TXiClientServeur_* ATable) const {
  const auto I = FVerificateurs.find(NomClasseTableVerifiee(ATable));
  return I == FVerificateurs.end() ? nullptr : I->second.get();
}

void TVerificateurBase::Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TRef<IOptionsVerification> Options(AOptions);
  if (!Options) {
    // Without options from the caller, the defaults of this object apply, and an empty default set
    // means that there is nothing to verify.
    if (OptionsParDefaut().EstVide()) return;
    CreerOptionsVerification(OptionsParDefaut(), Options);
  }
  const TypeOptionsVerification O = Options->GetOptions();
  // A deactivated verifier still answers a verification asked for by hand.
  if (!GetVerificationActive() && !O.Contient(OV_InvocationManuelle)) return;
  const auto Debut = std::chrono::steady_clock::now();
  // With correction, faulty articles are corrected and then checked like the others.
  std::unique_ptr<TArticlesEnErreur> EnErreur;
  // While this pointer stays null, the first pass records no faulty article and the second skips
  // none.
  if (!O.Contient(OV_AvecCorrection)) EnErreur = std::make_unique<TArticlesEnErreur>();

  FInterrompue = false;
  // Only tables that have a verifier are counted, so that the rank announced in each pass ends at
  // this total when the pass is complete.
  Integer NombreVerifiees = 0;
  for (Integer I = 0; I < FBaseXi->NombreTables(); ++I)
    if (GetVerificateurTable(FBaseXi->GetTableParIndice(I))) ++NombreVerifiees;
  const auto Annoncer = [&](Integer APasse, Integer& ARang, const TVerificateurTable& AV) {
    ++ARang;
    if (SurTable) SurTable(APasse, ARang, NombreVerifiees, AV.ClassXi());
  };

  TRef<IErreur> Referencements;
  Integer Rang = 0;
  // The assignment inside the condition is meant: the request is asked for before each table, and
  // its answer is kept to tell an interrupted run from a complete one.
  for (Integer I = 0; I < FBaseXi->NombreTables() && !(FInterrompue = ArretVerificationDemande()); ++I) {
    TVerificateurTable* V = GetVerificateurTable(FBaseXi->GetTableParIndice(I));
    if (!V) continue;
    Annoncer(1, Rang, *V);
    TRef<IErreur> E;
    V->VerifierReferencements(Options.get(), EnErreur.get(), E);
    if (E) {
      RegrouperErreur(E, Referencements, Texte(SProblemesReferencements));
      if (O.Contient(OV_ArretSurErreur)) break;
    }
    if (VerificationDoitCeder(O)) break;
  }

  TRef<IErreur> Metiers;
  Rang = 0;
  // Specific checks are left out after an interruption, or when a reference fault was found and
  // the first fault has to stop everything.
  if (!FInterrompue && (!Referencements || !O.Contient(OV_ArretSurErreur))) {
    for (Integer I = 0; I < FBaseXi->NombreTables() && !(FInterrompue = ArretVerificationDemande()); ++I) {
      TVerificateurTable* V = GetVerificateurTable(FBaseXi->GetTableParIndice(I));
      if (!V) continue;
      Annoncer(2, Rang, *V);
      const std::vector<Cardinal>* Articles = nullptr;
      if (EnErreur)
        if (const auto A = EnErreur->find(V->ClassXi()); A != EnErreur->end()) Articles = &A->second;
      TRef<IErreur> E;
      V->VerifierSpecifiques(Options.get(), Articles, E);
      if (E) {
        RegrouperErreur(E, Metiers, Texte(SProblemesMetiers) + V->NomClasse() + u")");
        if (O.Contient(OV_ArretSurErreur)) break;
      }
      if (VerificationDoitCeder(O)) break;
    }
  }

  // The request may have come during the last table or just before a break, after the loop last
  // asked for it.
  FInterrompue = FInterrompue || ArretVerificationDemande();
  // The general title is used only when both passes found something; the result of a single pass
  // is returned as it is.
  if (Referencements && Metiers) {
    RegrouperErreur(Referencements, AErreur, Texte(SProblemes));
    RegrouperErreur(Metiers, AErreur, Texte(SProblemes));
  } else {
    AErreur = Referencements ? Referencements : Metiers;
  }
  if (CoutVerificateursActif()) TracerCouts(MillisecondesVerificationDepuis(Debut));
  // With DesactiverSurErreur as defined here, the verifier is switched off, and later calls return
  // at once unless they carry OV_InvocationManuelle or it is activated again.
  if (AErreur) DesactiverSurErreur(Options.get(), AErreur.get());
}

void TVerificateurBase::TracerCouts(Cardinal ATotal) const {
  EnvoyerSortieDebogage(Format(Texte(STopDurees), {ATotal}));
  // Each turn picks the largest time left over all the tables, then clears it so that the next
  // turn finds the following one. Times of 40, 7 and 0 give two lines, and the third turn finds
  // nothing and ends the list. The times shown are therefore used up by the trace.
  for (Integer Rang = 1; Rang <= 10; ++Rang) {
    TVerificationArticle* Plus = nullptr;
    Cardinal Max = 0;
    Integer Position = 0;
    const TVerificateurTable* Table = nullptr;
    for (const auto& [Nom, V] : FVerificateurs) {
      TVerificationArticle* Avant = Plus;
      V->ChercherCoutMaximum(Plus, Max, Position);
      // A changed pointer means that this table holds the new maximum; ChercherCoutMaximum gives
      // the check and its position, not its table.
      if (Plus != Avant) Table = V.get();
    }
    if (!Plus) break;
    EnvoyerSortieDebogage(Format(Texte(SLigneDuree), {Rang, Max, Position + 1, Table->ClassXi()}));
    Plus->TickCount = 0;
  }
}

}  // namespace qv

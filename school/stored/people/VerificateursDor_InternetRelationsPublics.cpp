/*
 * Finds, and on request deletes, the relations tying a news item or an event to a public when
 * either end does not exist. Two templated checks read the relation's record and look up its two
 * numbers, one in the publication table, the other in the table chosen by the public's genre. The
 * verifier classes install this pair without a deletion callback, which is enough for
 * RelationsPublicsInternetFautives; CorrigerRelationsPublicsInternet builds the pair afresh with
 * the caller's callback. Both entry points reach the two tables through PourLesDeuxTables.
 */
#include "school/stored/people/VerificateursDor_InternetRelationsPublics.h"

#include <memory>
#include <type_traits>
#include <vector>

#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"

namespace qv {

namespace {

// A deleting check that tells AAvantSuppression of each deletion first.
class TVerificationRelationPublic : public TVerificationArticleDorCorrectionSuppression {
 public:
  // Empty by default, and Corriger then deletes without telling anyone. Verifications gives each
  // of its two checks a copy of the caller's function.
  TAvantSuppressionRelation AvantSuppression;
  void Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    // The callback has to come before the inherited Corriger: the ident is looked up from the
    // article's number, and that call deletes the article. FFaute holds the last fault this object
    // recorded, so an article's correction must follow its own test, with no other failing test in
    // between.
    if (AvantSuppression)
      AvantSuppression(XiObj()->ClasseObjet().NomClasse(), XiObj()->IdentDeNumeroExistant(ANumero), FFaute);
    TVerificationArticleDorCorrectionSuppression::Corriger(ANumero, AOptions, AErreur);
  }

 protected:
  // Keeps the fault's text for Corriger as well as reporting it, so the callback and the error
  // carry the same wording.
  void Fautif(const char16_t* AFaute, Cardinal ANumero, TRef<IErreur>& AErreur) {
    FFaute = AFaute;
    GenerationErreurStandard(AFaute, ANumero, AErreur);
  }

 private:
  String FFaute;
};

// The news item (event) of the relation, in its table.
template <class TRelation, class TPublications, Cardinal TRelation::*Publication>
class TVerificationPublicationInternet : public TVerificationRelationPublic {
 public:
  explicit TVerificationPublicationInternet(const char16_t* AMessage) : FMessage(AMessage) {}
  void Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    // Clearing the error first is what lets a null AErreur mean that the relation passed.
    AErreur = nullptr;
    TRelation R{};
    XiObj()->LireArticle(ANumero, &R);
    TBaseXiDor* Base = GetBaseXiDor();
    const TPublications* Publications = Base ? Base->Table<TPublications>() : nullptr;
    // The member pointer Publication picks the field, NumeroInternetActualite for one table and
    // NumeroInternetEvenement for the other. A base that is not a TBaseXiDor, or that lacks the
    // publication table, makes the relation faulty just as an unknown number does.
    if (!Publications || !Publications->ArticleExiste(R.*Publication)) Fautif(FMessage, ANumero, AErreur);
  }

 private:
  const char16_t* FMessage;
};

// The public of the relation, in the table of its genre; genres left out pass.
template <class TRelation>
class TVerificationPublicInternet : public TVerificationRelationPublic {
 public:
  explicit TVerificationPublicInternet(TEnsemble<TypeGenreInternetPublic> AGenres) : FGenres(AGenres) {}
  void Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    TRelation R{};
    XiObj()->LireArticle(ANumero, &R);
    // Leaves before any lookup. An event relation whose genre is InternetPublic_Eleve therefore
    // passes whatever its NumeroPublic holds, while a news relation of the same genre has its
    // number looked up.
    if (!FGenres.Contient(R.GenrePublic)) return;
    TBaseXiDor* Base = GetBaseXiDor();
    TXiClientServeur_* Publics = Base ? Base->TableDuGenre(R.GenrePublic) : nullptr;
    if (!Publics || !Publics->ArticleExiste(R.NumeroPublic)) Fautif(u"NumeroPublic incorrect", ANumero, AErreur);
  }

 private:
  const TEnsemble<TypeGenreInternetPublic> FGenres;
};

// The two checks of a relation table.
template <class TRelation, class TPublications, Cardinal TRelation::*Publication>
std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications(const char16_t* AMessagePublication,
                                                                   TEnsemble<TypeGenreInternetPublic> AGenres,
                                                                   const TAvantSuppressionRelation& AAvantSuppression) {
  auto VerificationPublication =
      std::make_unique<TVerificationPublicationInternet<TRelation, TPublications, Publication>>(AMessagePublication);
  auto VerificationPublic = std::make_unique<TVerificationPublicInternet<TRelation>>(AGenres);
  // The callbacks are set here because the moves into the vector below leave both pointers empty.
  VerificationPublication->AvantSuppression = AAvantSuppression;
  VerificationPublic->AvantSuppression = AAvantSuppression;
  std::vector<std::unique_ptr<TVerificationUnitaire>> R;
  R.push_back(std::move(VerificationPublication));
  R.push_back(std::move(VerificationPublic));
  return R;
}

// The vector is taken by value because its checks are moved out of it, one by one, into the
// verifier.
void AjouterVerifications(TVerificateurTable& AVerificateur, const char16_t* AChampPublication,
                          std::vector<std::unique_ptr<TVerificationUnitaire>> AVerifications) {
  AVerificateur.DeclarerCorrecteurReference(TRef<ICorrecteurArticle>(Creer<TCorrecteurSuppression>(true, AChampPublication).get()));
  AVerificateur.DeclarerCorrecteurReference(TRef<ICorrecteurArticle>(Creer<TCorrecteurSuppression>(true, u"NumeroPublic").get()));
  for (auto& V : AVerifications) AVerificateur.AjouterVerificationUnitaire(std::move(V));
}

const TEnsemble<TypeGenreInternetPublic> cPublicsActualites{
    InternetPublic_Classe, InternetPublic_Groupe,        InternetPublic_Professeur, InternetPublic_Parent,
    InternetPublic_Eleve,  InternetPublic_MaitreDeStage, InternetPublic_Inspecteur, InternetPublic_Personnel};
const TEnsemble<TypeGenreInternetPublic> cPublicsEvenements{InternetPublic_Classe, InternetPublic_Groupe,
                                                            InternetPublic_Professeur, InternetPublic_Inspecteur,
                                                            InternetPublic_Personnel};

std::vector<std::unique_ptr<TVerificationUnitaire>> VerificationsActualites(const TAvantSuppressionRelation& A) {
  return Verifications<TypeInternetRelationActualitePublic, TXiInternetInfosDiverses,
                       &TypeInternetRelationActualitePublic::NumeroInternetActualite>(u"NumeroInternetActualite incorrect",
                                                                                      cPublicsActualites, A);
}
std::vector<std::unique_ptr<TVerificationUnitaire>> VerificationsEvenements(const TAvantSuppressionRelation& A) {
  return Verifications<TypeInternetRelationEvenementPublic, TXiInternetEvenement,
                       &TypeInternetRelationEvenementPublic::NumeroInternetEvenement>(u"NumeroInternetEvenement incorrect",
                                                                                      cPublicsEvenements, A);
}

// F(verifier class, table) for each of the two tables of the base.
template <class F>
void PourLesDeuxTables(TBaseXi* ABase, F&& AFaire) {
  // The cast gives null for a null base as well as for one of another kind. Neither table is then
  // visited: the search answers false and the correction changes nothing.
  auto* Base = dynamic_cast<TBaseXiDor*>(ABase);
  if (!Base) return;
  // A table the base does not have is skipped. The null pointer handed to AFaire only carries the
  // verifier's type, from which the lambdas deduce T; it is never dereferenced.
  if (auto* T = Base->Table<TXiInternetRelationActualitePublic>())
    AFaire(static_cast<TVerificateurInternetRelationActualitePublic*>(nullptr), T);
  if (auto* T = Base->Table<TXiInternetRelationEvenementPublic>())
    AFaire(static_cast<TVerificateurInternetRelationEvenementPublic*>(nullptr), T);
}

}  // namespace

// The event verifier inherits this too, in spite of the class name; the virtual call is what picks
// the right pair of checks.
void TVerificateurInternetRelationActualitePublic_Base::Initialiser() {
  TVerificateurTable::Initialiser();
  AjouterVerificateurs();
}

void TVerificateurInternetRelationActualitePublic::AjouterVerificateurs() {
  AjouterVerifications(*this, u"NumeroInternetActualite", VerificationsActualites({}));
}

void TVerificateurInternetRelationEvenementPublic::AjouterVerificateurs() {
  AjouterVerifications(*this, u"NumeroInternetEvenement", VerificationsEvenements({}));
}

bool RelationsPublicsInternetFautives(TBaseXi* ABase) {
  bool Fautives = false;
  PourLesDeuxTables(ABase, [&]<class T>(T*, TXiClientServeur_* ATable) {
    const std::unique_ptr<T> V = TVerificateurTable::Creer<T>(ABase, true, ATable);
    TRef<IOptionsVerification> Options;
    CreerOptionsVerification(TypeOptionsVerification{OV_AvecMessage}, Options);
    TRef<IErreur> Rapport;
    V->VerifierSpecifiques(Options.get(), nullptr, Rapport);
    // Each table gets its own report, and the |= keeps a fault found in the first table when the
    // second has none.
    Fautives |= static_cast<bool>(Rapport);
  });
  return Fautives;
}

void CorrigerRelationsPublicsInternet(TBaseXi* ABase, TRef<IErreur>& AErreur,
                                      const TAvantSuppressionRelation& AAvantSuppression) {
  PourLesDeuxTables(ABase, [&]<class T>(T*, TXiClientServeur_* ATable) {
    // The checks are passed explicitly because those the verifier installs for itself carry an
    // empty callback. Both branches return the same vector type, so an ordinary conditional
    // compiles for either T.
    TVerificateurTable::CorrigerUnitaire<T>(ABase, ATable, AErreur,
                                            std::is_same_v<T, TVerificateurInternetRelationActualitePublic>
                                                ? VerificationsActualites(AAvantSuppression)
                                                : VerificationsEvenements(AAvantSuppression));
  });
}

}  // namespace qv

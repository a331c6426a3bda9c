// The student-guardian links' service: what its declaration leaves by hand.
#include "school/services/people/ServiceRelationEleveResponsable.h"

#include <algorithm>

#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

namespace {

// Article numbers, ascending and each once, in one array: the links come in number order, so
// that most insertions are appends and a lookup is a search of contiguous memory.
class TEnsembleNumeros {
 public:
  TEnsembleNumeros() = default;
  template <class I>
  TEnsembleNumeros(I ADebut, I AFin) {
    for (; ADebut != AFin; ++ADebut) insert(*ADebut);
  }
  void insert(Cardinal ANumero) {
    if (FNumeros.empty() || FNumeros.back() < ANumero) {
      FNumeros.push_back(ANumero);
      return;
    }
    const auto P = std::lower_bound(FNumeros.begin(), FNumeros.end(), ANumero);
    if (*P != ANumero) FNumeros.insert(P, ANumero);
  }
  bool contains(Cardinal ANumero) const { return std::binary_search(FNumeros.begin(), FNumeros.end(), ANumero); }
  bool empty() const noexcept { return FNumeros.empty(); }
  auto begin() const noexcept { return FNumeros.begin(); }
  auto end() const noexcept { return FNumeros.end(); }
  const TCardinalDynArray& Numeros() const noexcept { return FNumeros; }

 private:
  TCardinalDynArray FNumeros;
};

const TCardinalDynArray& Tableau(const TEnsembleNumeros& AEnsemble) { return AEnsemble.Numeros(); }

// The elements of AEnsemble that AGarder holds.
TEnsembleNumeros Intersection(const TEnsembleNumeros& AEnsemble, const TEnsembleNumeros& AGarder) {
  TEnsembleNumeros R;
  for (const Cardinal N : AEnsemble)
    if (AGarder.contains(N)) R.insert(N);
  return R;
}

// A recomputation's step goes on past its failures; they are journalled, never returned.
void JournaliserEchecs(const TRef<IResultat>& AResultat, const char16_t* AOperation) {
  const TRef<IResultatOperationTableau> R = AResultat ? Supports<IResultatOperationTableau>(AResultat) : nullptr;
  if (!R || R->NbErreurs() == 0) return;
  TCardinalDynArray EnErreur;
  R->GetNumerosEnErreur(EnErreur);
  String Numeros;
  for (const Cardinal N : EnErreur) Numeros += (Numeros.empty() ? u"" : u", ") + IntToStr(N);
  AjouterEvenementSiPublie(u"Base", u"Anomalie",
                           String(u"Recalcul des destinataires des responsables : ") + AOperation + u" en échec",
                           Numeros, 1);
}

// The first legal guardian of each student, gathered in one pass over the links for a
// recomputation that asks it of each link of rank 2: the index of students and ranks holds at
// most one link of rank 1 for a student, the one found here.
class TPremiersResponsables {
 public:
  TPremiersResponsables(const TXiRelationEleveResponsable& ATable, const TCardinalDynArray& ALiens) {
    for (const Cardinal N : ALiens) {
      const TypeRelationEleveResponsable& R = ATable.GetArticle(N, gaNil)->FContenu;
      if (R.ResponsableLegal == 1) FPremiers.push_back({R.NumeroEleve, R.NumeroResponsable});
    }
    std::stable_sort(FPremiers.begin(), FPremiers.end(),
                     [](const TPaire& A, const TPaire& B) { return A.first < B.first; });
  }
  // 0 when the student has none.
  Cardinal De(Cardinal ANumeroEleve) const {
    const auto P = std::lower_bound(FPremiers.begin(), FPremiers.end(), ANumeroEleve,
                                    [](const TPaire& A, Cardinal E) { return A.first < E; });
    return P != FPremiers.end() && P->first == ANumeroEleve ? P->second : 0;
  }

 private:
  using TPaire = std::pair<Cardinal, Cardinal>;  // student, guardian
  std::vector<TPaire> FPremiers;
};

// True for a link of rank 2 that counts as a first legal guardian: the student has none, or this
// guardian lives elsewhere.
bool RangDeuxCommeRangUn(const TPremiersResponsables& APremiers, const TXiResponsable& AResponsables,
                         const TypeRelationEleveResponsable& ARelation) {
  const Cardinal Premier = APremiers.De(ARelation.NumeroEleve);
  return !Premier || AResponsables.AdresseDifferente(Premier, ARelation.NumeroResponsable);
}
// The same, the guardians' table found in ABase only when the student has a first guardian.
bool RangDeuxCommeRangUn(const TPremiersResponsables& APremiers, TBaseXi* ABase,
                         const TypeRelationEleveResponsable& ARelation) {
  return !APremiers.De(ARelation.NumeroEleve) ||
         RangDeuxCommeRangUn(APremiers, *TableDeBase<TXiResponsable>(ABase), ARelation);
}

// The articles of AEnsemble that a setter would change: those whose stored field is not already
// AValeur, and those the table does not let be changed (their setter's refusal is journalled as
// before; ARefus tells that there is one). Writing a record back as it is changes neither the
// base nor its replay.
template <class TTable, class TRecord, class V>
TCardinalDynArray AChanger(TTable& ATable, const TEnsembleNumeros& AEnsemble, V TRecord::*AChamp, V AValeur,
                           bool& ARefus) {
  TCardinalDynArray R;
  R.reserve(AEnsemble.Numeros().size());
  ARefus = false;
  for (const Cardinal N : AEnsemble) {
    const auto* Article = ATable.GetArticle(N, gaNil);
    if (!Article) {
      ARefus = true;
    } else if (Article->FContenu.*AChamp == AValeur) {
      if (ATable.EstModifiable(N)) continue;
      ARefus = true;
    }
    R.push_back(N);
  }
  return R;
}

// One step of the recomputation over ANumeros (none: nothing). Each element goes through the
// element setter AUn, all of them in one level of AService; when one raises, that level is
// undone and the array setter ATableau runs the whole step again, each element in a level of
// its own (a failed one undone alone, the others kept, the failures journalled). A step known to
// hold a refusal (ARefus) goes to the array setter at once. Either way the same articles change
// in the same order, as the same commands: the level per element is paid only where an element
// fails.
template <class TUn, class TTableau>
void ModifierEtape(TServicesBaseTransactionnel& AService, const TCardinalDynArray& ANumeros, bool ARefus,
                   const char16_t* AOperation, TUn&& AUn, TTableau&& ATableau) {
  if (ANumeros.empty()) return;
  const bool Fait = !ARefus && DansTransactionSi(&AService, [&] {
    try {
      for (const Cardinal N : ANumeros) AUn(N);
    } catch (Exception&) {
      return false;
    }
    return true;
  });
  if (!Fait) JournaliserEchecs(ATableau(ANumeros), AOperation);
}

// The recomputation of the recipients over those links (none: every link), through the service's
// own array setters and the guardians' service; a link or guardian already holding the value a
// step gives is left as it is.
void ReinitialiserDestinataires(TServiceRelationEleveResponsable& AService, TXiRelationEleveResponsable* ATable,
                                TBaseXi* ABase, TListeProxiesServicesInvocables* AListe,
                                const TCardinalDynArray& ARelations) {
  auto* Responsables = TableDeBase<TXiResponsable>(ABase);
  auto* Eleves = TableDeBase<TXiEleve>(ABase);
  TEnsembleNumeros Destinataires, NonDestinataires, Rencontres, NonRencontres;
  TEnsembleNumeros ResponsablesDestinataires, ResponsablesNonDestinataires, CourrierAAutoriser;
  const TCardinalDynArray Tous = ATable->ListeNumeros();
  const TPremiersResponsables Premiers(*ATable, Tous);
  for (const Cardinal N : Tous) {
    // Read in place: the table's own list of numbers names only existing links.
    const TypeRelationEleveResponsable& R = ATable->GetArticle(N, gaException)->FContenu;
    // Whether the link joins the recipients or the meetings (each link is seen once).
    bool Recoit = false;
    if (R.ResponsableLegal == 1 || (R.ResponsableLegal == 2 && RangDeuxCommeRangUn(Premiers, *Responsables, R))) {
      Destinataires.insert(N);
      Rencontres.insert(N);
      ResponsablesDestinataires.insert(R.NumeroResponsable);
      Recoit = true;
    } else if (R.ResponsableLegal == 2) {
      NonDestinataires.insert(N);
      // Read in place (a student that does not exist raises, as its read would).
      const TArticle<TypeEleve>* E;
      if (!Eleves->ChercherArticle(R.NumeroEleve, E)) throw EExceptionArticleInexistant(Eleves, R.NumeroEleve);
      Recoit = E->FContenu.RencontresSepareesDesResponsables;
      (Recoit ? Rencontres : NonRencontres).insert(N);
    }
    if (Recoit && !Responsables->CourrierPapierAutorise(R.NumeroResponsable))
      CourrierAAutoriser.insert(R.NumeroResponsable);
  }
  for (const Cardinal G : Responsables->ListeNumeros())
    if (!ResponsablesDestinataires.contains(G)) ResponsablesNonDestinataires.insert(G);
  if (!ARelations.empty()) {
    const TEnsembleNumeros Liens(ARelations.begin(), ARelations.end());
    TEnsembleNumeros DeCesLiens;
    for (const Cardinal N : Liens)
      if (ATable->ArticleExiste(N)) DeCesLiens.insert(ATable->Lire(N).NumeroResponsable);
    Destinataires = Intersection(Destinataires, Liens);
    NonDestinataires = Intersection(NonDestinataires, Liens);
    Rencontres = Intersection(Rencontres, Liens);
    NonRencontres = Intersection(NonRencontres, Liens);
    ResponsablesDestinataires = Intersection(ResponsablesDestinataires, DeCesLiens);
    ResponsablesNonDestinataires = Intersection(ResponsablesNonDestinataires, DeCesLiens);
    CourrierAAutoriser = Intersection(CourrierAAutoriser, DeCesLiens);
  }
  const TRef<IServiceResponsable> ServiceResponsables = ServiceRecense<IServiceResponsable>(AListe);
  IServiceResponsable& Gardiens = *ServiceResponsables;
  constexpr auto Continuer = OOT_ContinuerSiErreur;
  using TLien = TypeRelationEleveResponsable;
  // The links' steps, one per flag and value, through the service's element and array setters.
  const auto Liens = [&](const TEnsembleNumeros& AEnsemble, bool TLien::*AChamp, bool AValeur, const char16_t* AOperation,
                         void (TServiceRelationEleveResponsable::*AUn)(Cardinal, Boolean),
                         TRef<IResultat> (TServiceRelationEleveResponsable::*ATableau)(
                             const TCardinalDynArray&, Boolean, TypeOptionOperationTableau)) {
    bool Refus = false;
    const TCardinalDynArray Numeros = AChanger(*ATable, AEnsemble, AChamp, AValeur, Refus);
    ModifierEtape(
        AService, Numeros, Refus, AOperation, [&](Cardinal N) { (AService.*AUn)(N, AValeur); },
        [&](const TCardinalDynArray& A) { return (AService.*ATableau)(A, AValeur, Continuer); });
  };
  using TService = TServiceRelationEleveResponsable;
  const auto Bulletin = [&](const TEnsembleNumeros& AEnsemble, bool AValeur) {
    Liens(AEnsemble, &TLien::DestinataireBulletin, AValeur, u"DestinataireBulletin", &TService::ModifierDestinataireBulletin,
          &TService::ModifierDestinataireBulletinTableau);
  };
  const auto InfosEleve = [&](const TEnsembleNumeros& AEnsemble, bool AValeur) {
    Liens(AEnsemble, &TLien::DestinataireInfosEleve, AValeur, u"DestinataireInfosEleve",
          &TService::ModifierDestinataireInfosEleve, &TService::ModifierDestinataireInfosEleveTableau);
  };
  const auto Rencontre = [&](const TEnsembleNumeros& AEnsemble, bool AValeur) {
    Liens(AEnsemble, &TLien::DestinataireInfosRencontre, AValeur, u"DestinataireInfosRencontre",
          &TService::ModifierDestinataireInfosRencontre, &TService::ModifierDestinataireInfosRencontreTableau);
  };
  // The guardians' general information, through the guardians' service.
  const auto InfosGenerales = [&](const TEnsembleNumeros& AEnsemble, bool AValeur) {
    bool Refus = false;
    const TCardinalDynArray Numeros =
        AChanger(*Responsables, AEnsemble, &TypeResponsable::DestinataireInfosGenerales, AValeur, Refus);
    ModifierEtape(
        AService, Numeros, Refus, u"DestinataireInfosGenerales",
        [&](Cardinal N) { Gardiens.ModifierDestinataireInfosGenerales(N, AValeur); },
        [&](const TCardinalDynArray& A) { return Gardiens.ModifierDestinataireInfosGeneralesTableau(A, AValeur, Continuer); });
  };
  if (!Destinataires.empty()) {
    Bulletin(Destinataires, true);
    InfosEleve(Destinataires, true);
    InfosGenerales(ResponsablesDestinataires, true);
  }
  if (!Rencontres.empty()) Rencontre(Rencontres, true);
  if (!CourrierAAutoriser.empty())
    ModifierEtape(
        AService, Tableau(CourrierAAutoriser), false, u"AutorisationCourrierPapier",
        [&](Cardinal G) { Gardiens.ModifierAutorisationCourrierPapier(G, true); },
        [&](const TCardinalDynArray& A) { return Gardiens.ModifierAutorisationCourrierPapierTableau(A, true, Continuer); });
  if (!NonDestinataires.empty()) {
    Bulletin(NonDestinataires, false);
    InfosEleve(NonDestinataires, false);
    InfosGenerales(ResponsablesNonDestinataires, false);
  }
  if (!NonRencontres.empty()) Rencontre(NonRencontres, false);
}

}  // namespace

void TServiceRelationEleveResponsable::Creer(Cardinal ANumeroEleve, Cardinal ANumeroResponsable,
                                             Cardinal AResponsableLegal, Cardinal& ANumeroCree) {
  TXi_::VerifierArticle(TableDeBase<TXiEleve>(BaseXi()), ANumeroEleve, false);
  TXi_::VerifierArticle(TableDeBase<TXiResponsable>(BaseXi()), ANumeroResponsable, false);
  TypeRelationEleveResponsable R;
  FTable->InitialiserContenu(R);
  R.NumeroEleve = ANumeroEleve;
  R.NumeroResponsable = ANumeroResponsable;
  R.ResponsableLegal = AResponsableLegal;
  R.AccesEspaceParents = AResponsableLegal == 1 || AResponsableLegal == 2;
  if (AResponsableLegal == 1) {
    R.DestinataireBulletin = true;
    R.DestinataireInfosEleve = true;
    R.DestinataireInfosProfesseur = false;
  }
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationEleveResponsable::ModifierSurModele(Cardinal ANumeroRelationEleveResponsable,
                                                         const TypeRelationEleveResponsable& ARelationEleveResponsable) {
  TypeRelationEleveResponsable Stocke;
  FTable->LireArticleExistant(ANumeroRelationEleveResponsable, Stocke);
  TypeRelationEleveResponsable R = ARelationEleveResponsable;
  R.Ident = Stocke.Ident;
  FTable->Modifier(ANumeroRelationEleveResponsable, R);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() {
  ReinitialiserDestinataires(*this, FTable, BaseXi(), ListeProxies(), {});
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
    const TCardinalDynArray& ATableauEleves) {
  TEnsembleNumeros Liens;
  for (const Cardinal E : ATableauEleves)
    for (const Cardinal N : FTable->GetListeRelationsResponsablesLegaux(E)) Liens.insert(N);
  ReinitialiserDestinataires(*this, FTable, BaseXi(), ListeProxies(), Tableau(Liens));
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
    const TCardinalDynArray& ATableauResponsables) {
  TEnsembleNumeros Liens;
  for (const Cardinal G : ATableauResponsables)
    for (const Cardinal N : FTable->GetListeRelationsDeResponsable(G)) Liens.insert(N);
  ReinitialiserDestinataires(*this, FTable, BaseXi(), ListeProxies(), Tableau(Liens));
}

void TServiceRelationEleveResponsable::ReinitialiserAccesEspaceParents() {
  TEnsembleNumeros Accordes, Refuses;
  const TCardinalDynArray Tous = FTable->ListeNumeros();
  const TPremiersResponsables Premiers(*FTable, Tous);
  for (const Cardinal N : Tous) {
    TypeRelationEleveResponsable R;
    FTable->LireArticleExistant(N, R);
    const bool Accorde =
        R.ResponsableLegal == 1 || (R.ResponsableLegal == 2 && RangDeuxCommeRangUn(Premiers, BaseXi(), R));
    (Accorde ? Accordes : Refuses).insert(N);
  }
  if (!Accordes.empty())
    JournaliserEchecs(ModifierAccesEspaceParentsTableau(Tableau(Accordes), true, OOT_ContinuerSiErreur),
                      u"AccesEspaceParents");
  if (!Refuses.empty())
    JournaliserEchecs(ModifierAccesEspaceParentsTableau(Tableau(Refuses), false, OOT_ContinuerSiErreur),
                      u"AccesEspaceParents");
}

void TServiceRelationEleveResponsable::PermuterResponsablesLegaux(Cardinal ANumeroEleve, Cardinal AResponsableLegal1,
                                                                  Cardinal AResponsableLegal2) {
  const Cardinal N1 = FTable->GetNumeroRelationParRang(ANumeroEleve, AResponsableLegal1);
  const Cardinal N2 = FTable->GetNumeroRelationParRang(ANumeroEleve, AResponsableLegal2);
  TypeRelationEleveResponsable R1, R2;
  FTable->LireArticleExistant(N1, R1);
  FTable->LireArticleExistant(N2, R2);
  R1.ResponsableLegal = AResponsableLegal2;
  R2.ResponsableLegal = AResponsableLegal1;
  DansTransaction(this, [&] {
    FTable->Supprimer(N1);
    FTable->Supprimer(N2);
    FTable->Creer(R1);
    FTable->Creer(R2);
  });
}

TRef<IResultat> TServiceRelationEleveResponsable::PermuterResponsablesLegauxDesEleves(
    const TCardinalDynArray& ANumerosEleves, Cardinal AResponsableLegal1, Cardinal AResponsableLegal2,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      this, TableDeBase<TXiEleve>(BaseXi()), TGenreOperationTableau::Modification, ANumerosEleves, AOption,
      [&](Cardinal N) { PermuterResponsablesLegaux(N, AResponsableLegal1, AResponsableLegal2); }, false);
}

QV_SERVICE_LOCAL(TServiceRelationEleveResponsable)

}  // namespace qv

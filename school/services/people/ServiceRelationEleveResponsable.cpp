// The student-guardian links' service: what its declaration leaves by hand.
#include "school/services/people/ServiceRelationEleveResponsable.h"

#include <algorithm>

#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/contacts/TableDor_LienParente.h"
#include "school/tables/contacts/TableDor_RelationEleveResponsable.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/tables/core/TableDor_Eleve.h"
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

// True for a link of rank 2 that counts as a first legal guardian: the student has none, or this
// guardian lives elsewhere.
bool RangDeuxCommeRangUn(TXiRelationEleveResponsable* ATable, TBaseXi* ABase, const TypeRelationEleveResponsable& ARelation) {
  const Cardinal Premier = ATable->GetNumeroResponsableLegal1(ARelation.NumeroEleve);
  return !Premier || TableDeBase<TXiResponsable>(ABase)->AdresseDifferente(Premier, ARelation.NumeroResponsable);
}

// The recomputation of the recipients over those links (none: every link), through the service's
// own array setters and the guardians' service.
void ReinitialiserDestinataires(TServiceRelationEleveResponsable& AService, TXiRelationEleveResponsable* ATable,
                                TBaseXi* ABase, TListeProxiesServicesInvocables* AListe,
                                const TCardinalDynArray& ARelations) {
  auto* Responsables = TableDeBase<TXiResponsable>(ABase);
  auto* Eleves = TableDeBase<TXiEleve>(ABase);
  TEnsembleNumeros Destinataires, NonDestinataires, Rencontres, NonRencontres;
  TEnsembleNumeros ResponsablesDestinataires, ResponsablesNonDestinataires, CourrierAAutoriser;
  for (const Cardinal N : ATable->ListeNumeros()) {
    TypeRelationEleveResponsable R;
    ATable->LireArticleExistant(N, R);
    if (R.ResponsableLegal == 1 || (R.ResponsableLegal == 2 && RangDeuxCommeRangUn(ATable, ABase, R))) {
      Destinataires.insert(N);
      Rencontres.insert(N);
      ResponsablesDestinataires.insert(R.NumeroResponsable);
    } else if (R.ResponsableLegal == 2) {
      NonDestinataires.insert(N);
      TypeEleve E;
      Eleves->LireArticleExistant(R.NumeroEleve, E);
      (E.RencontresSepareesDesResponsables ? Rencontres : NonRencontres).insert(N);
    }
    if ((Destinataires.contains(N) || Rencontres.contains(N)) && !Responsables->CourrierPapierAutorise(R.NumeroResponsable))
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
  constexpr auto Continuer = OOT_ContinuerSiErreur;
  if (!Destinataires.empty()) {
    JournaliserEchecs(AService.ModifierDestinataireBulletinTableau(Tableau(Destinataires), true, Continuer), u"DestinataireBulletin");
    JournaliserEchecs(AService.ModifierDestinataireInfosEleveTableau(Tableau(Destinataires), true, Continuer),
                      u"DestinataireInfosEleve");
    JournaliserEchecs(ServiceResponsables->ModifierDestinataireInfosGeneralesTableau(Tableau(ResponsablesDestinataires),
                                                                                     true, Continuer),
                      u"DestinataireInfosGenerales");
  }
  if (!Rencontres.empty())
    JournaliserEchecs(AService.ModifierDestinataireInfosRencontreTableau(Tableau(Rencontres), true, Continuer),
                      u"DestinataireInfosRencontre");
  if (!CourrierAAutoriser.empty())
    JournaliserEchecs(
        ServiceResponsables->ModifierAutorisationCourrierPapierTableau(Tableau(CourrierAAutoriser), true, Continuer),
        u"AutorisationCourrierPapier");
  if (!NonDestinataires.empty()) {
    JournaliserEchecs(AService.ModifierDestinataireBulletinTableau(Tableau(NonDestinataires), false, Continuer),
                      u"DestinataireBulletin");
    JournaliserEchecs(AService.ModifierDestinataireInfosEleveTableau(Tableau(NonDestinataires), false, Continuer),
                      u"DestinataireInfosEleve");
    JournaliserEchecs(ServiceResponsables->ModifierDestinataireInfosGeneralesTableau(
                          Tableau(ResponsablesNonDestinataires), false, Continuer),
                      u"DestinataireInfosGenerales");
  }
  if (!NonRencontres.empty())
    JournaliserEchecs(AService.ModifierDestinataireInfosRencontreTableau(Tableau(NonRencontres), false, Continuer),
                      u"DestinataireInfosRencontre");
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
  for (const Cardinal N : FTable->ListeNumeros()) {
    TypeRelationEleveResponsable R;
    FTable->LireArticleExistant(N, R);
    const bool Accorde = R.ResponsableLegal == 1 || (R.ResponsableLegal == 2 && RangDeuxCommeRangUn(FTable, BaseXi(), R));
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

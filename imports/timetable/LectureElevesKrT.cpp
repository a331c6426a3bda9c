#include "imports/timetable/LectureElevesKrT.h"

#include <algorithm>
#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceCoordonnees.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

namespace {

// The current base's school year; 0 and 0 without one.
void DatesAnnee(TDateTime& APremiere, TDateTime& ADerniere) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresAnnee* Annee = B ? B->Parametres<TParametresAnnee>() : nullptr;
  APremiere = Annee ? Annee->GetPremiereDate() : 0;
  ADerniere = Annee ? Annee->GetDerniereDate() : 0;
}

// The relations of that student ident.
TCardinalDynArray RelationsDeEleveKrT(const TXiRelationGroupeEleveKrT& ARelations, Cardinal AIdentKrT) {
  return ARelations.ListeNumerosDeChamp(ARelations.FIndexIdentEleveKRT, &TypeRelationGroupeEleveKrT::IdentEleveKRT,
                                        AIdentKrT);
}

// The base article of the identifier a correspondence table gives for the product's identifier;
// 0 when none.
template <class TTable>
Cardinal ParCorrespondance(const std::unique_ptr<TXiCorrespondanceKrT_VLT>& ACorrespondance, Cardinal AIdentKrT) {
  const TTable* Table = TableCourante<TTable>();
  const Cardinal Ident = ACorrespondance && AIdentKrT != 0 ? ACorrespondance->IdentVLT(AIdentKrT) : 0;
  return Table && Ident != 0 ? Table->NumeroDeIdent(Ident) : 0;
}

// The base MEF of the import's MEF of that identifier; 0 when none.
Cardinal MEFBase(const TTablesKrT& ATables, Cardinal AIdentKrT) {
  if (!ATables.XiMEFKrT || AIdentKrT == 0) return 0;
  const Cardinal N = NumeroKrTDIdent(*ATables.XiMEFKrT, AIdentKrT);
  return N != 0 ? ATables.XiMEFKrT->Lire(N).NumeroVLT : 0;
}

// The first row of the current base's table T whose text field equals ATexte ignoring case and
// accents; 0 when none.
template <class T, class R>
Cardinal NumeroDeTexte(String R::*AChamp, const String& ATexte) {
  const T* Table = TableCourante<T>();
  if (!Table) return 0;
  TypeParcoursXi P;
  Table->InitialiserParcours(P);
  R L;
  while (Table->SuivantEtLire(P, L))
    if (TextesEgaux(L.*AChamp, ATexte, STX_SansCasseNiAccents)) return P.FNumero;
  return 0;
}

// Another student of that private number; 0 when none.
Cardinal AutreEleveDeIdPrv(const TXiEleve& AEleves, Cardinal AIdPrv, Cardinal AEleve) {
  TypeParcoursXi P;
  AEleves.InitialiserParcours(P);
  TypeEleve L;
  while (AEleves.SuivantEtLire(P, L))
    if (L.IdPrv == AIdPrv && P.FNumero != AEleve) return P.FNumero;
  return 0;
}

Cardinal NombreFacultatif(TFichierDBase& AFichier, const String& AChamp, bool& APresent) {
  APresent = AFichier.ChampExiste(AChamp);
  return APresent ? EntierKrT(AFichier, AChamp) : 0;
}

}  // namespace

std::vector<String> ElevesNonEcritsKrT;

namespace {

// The fields common to the student readers, outside the matching (normal mode).
void LireDetailsEleveKrT(TFichierDBase& AFichier, const TTablesKrT& T, TypeCoordonnees& AAdresse, TypeEleve& AEleve) {
  bool Present = false;
  // 2. Birth.
  if (const String Lieu = AFichier.LireChaine(u"LIEUN"); !Lieu.empty()) {
    if (const Cardinal N = NumeroDeTexte<TXiVille>(&TypeVille::Libelle, Lieu); N != 0)
      AEleve.InfoNaissance.NumeroVilleNaissance = N;
  } else if (AFichier.ChampExiste(u"IVILLENAIS")) {
    AEleve.InfoNaissance.NumeroVilleNaissance =
        ParCorrespondance<TXiVille>(T.XiCorrespondanceVilleKrT, EntierKrT(AFichier, u"IVILLENAIS"));
  }
  if (const String Nat = AFichier.LireChaine(u"NAT"); !Nat.empty()) {
    if (const Cardinal N = NumeroDeTexte<TXiPays>(&TypePays::Nom, Nat); N != 0) AEleve.InfoNaissance.NumeroPaysNat = N;
  } else if (AFichier.ChampExiste(u"IPAYSNAT")) {
    AEleve.InfoNaissance.NumeroPaysNat = ParCorrespondance<TXiPays>(T.XiCorrespondancePaysKrT, EntierKrT(AFichier, u"IPAYSNAT"));
  }
  if (AFichier.ChampExiste(u"IPAYSNAIS"))
    AEleve.InfoNaissance.NumeroPaysNaissance =
        ParCorrespondance<TXiPays>(T.XiCorrespondancePaysKrT, EntierKrT(AFichier, u"IPAYSNAIS"));
  AEleve.InfoNaissance.Sexe = AFichier.LireNombre(u"SEXE") != 0;
  // 3. MEF.
  Cardinal IdentMEF = NombreFacultatif(AFichier, u"IMEF", Present);
  if (!Present) IdentMEF = NombreFacultatif(AFichier, u"IMEF_0", Present);
  AEleve.ScolariteActive.NumeroMEF = MEFBase(T, IdentMEF);
  if (AFichier.ChampExiste(u"RED")) AEleve.ScolariteActive.Redoublant = AFichier.LireNombre(u"RED") != 0;
  // 4. Address.
  for (const auto& [Champ, Ligne] : {std::pair{u"ADRESSE1", &TypeCoordonnees::Adresse1}, std::pair{u"ADRESSE2", &TypeCoordonnees::Adresse2},
                                     std::pair{u"ADRESSE3", &TypeCoordonnees::Adresse3}, std::pair{u"ADRESSE4", &TypeCoordonnees::Adresse4},
                                     std::pair{u"CODEPOST", &TypeCoordonnees::CodePostal}})
    if (const String V = AFichier.LireChaine(Champ); !V.empty()) AAdresse.*Ligne = V;
  if (const Cardinal Ville = EntierKrT(AFichier, u"IVILLE"); Ville != 0)
    AAdresse.NumeroVille = ParCorrespondance<TXiVille>(T.XiCorrespondanceVilleKrT, Ville);
  if (AFichier.ChampExiste(u"IPAYS"))
    AAdresse.NumeroPays = ParCorrespondance<TXiPays>(T.XiCorrespondancePaysKrT, EntierKrT(AFichier, u"IPAYS"));
  if (AFichier.ChampExiste(u"TELEPHON")) AAdresse.TelephonePortable.Numero = AFichier.LireChaine(u"TELEPHON");
  if (AFichier.ChampExiste(u"MAIL")) AAdresse.Email = AFichier.LireChaine(u"MAIL");
  if (!AAdresse.SMSAutorise && !AAdresse.TelephonePortable.Numero.empty() && AFichier.ChampExiste(u"SMSEnvoye"))
    AAdresse.SMSAutorise = AFichier.LireNombre(u"SMSEnvoye") != 0;
  if (!AAdresse.EmailAutorise && !AAdresse.Email.empty() && AFichier.ChampExiste(u"AUTEMAIL"))
    AAdresse.EmailAutorise = AFichier.LireNombre(u"AUTEMAIL") != 0;
  // 5.
  if (AFichier.ChampExiste(u"DATESORT")) AEleve.DateSortieEtablissement = AFichier.LireDate(u"DATESORT");
  if (AFichier.ChampExiste(u"MOTIFSORTI"))
    AEleve.NumeroMotifDeSortie =
        ParCorrespondance<TXiMotifDeSortie>(T.XiCorrespondanceMotifSortieKrT, EntierKrT(AFichier, u"MOTIFSORTI"));
  if (AFichier.ChampExiste(u"PROVENANCE"))
    AEleve.NumeroProvenance =
        ParCorrespondance<TXiProvenance>(T.XiCorrespondanceProvenanceKrT, EntierKrT(AFichier, u"PROVENANCE"));
  if (AFichier.ChampExiste(u"ADHTRANS")) AEleve.AdhesionTransport = AFichier.LireNombre(u"ADHTRANS") == 1;
  // 7. Current schooling, 8. previous schooling.
  const bool AvecStatuts = T.XiCorrespondanceStatutEleveKrT && T.XiCorrespondanceStatutEleveKrT->NombreArticles() > 0;
  if (AvecStatuts && AFichier.ChampExiste(u"STATUT_0"))
    AEleve.ScolariteActive.NumeroStatutEleve =
        ParCorrespondance<TXiStatutEleve>(T.XiCorrespondanceStatutEleveKrT, EntierKrT(AFichier, u"STATUT_0"));
  if (AFichier.ChampExiste(u"RED_0")) AEleve.ScolariteActive.Redoublant = AFichier.LireNombre(u"RED_0") != 0;
  if (AFichier.ChampExiste(u"DEBSCO_0")) AEleve.ScolariteActive.DateDebutScolarite = std::trunc(AFichier.LireDate(u"DEBSCO_0"));
  if (AFichier.ChampExiste(u"FINSCO_0")) AEleve.ScolariteActive.DateFinScolarite = std::trunc(AFichier.LireDate(u"FINSCO_0"));
  if (AvecStatuts && AFichier.ChampExiste(u"STATUT_1"))
    AEleve.ScolaritePrecedente.NumeroStatutEleve =
        ParCorrespondance<TXiStatutEleve>(T.XiCorrespondanceStatutEleveKrT, EntierKrT(AFichier, u"STATUT_1"));
  if (AFichier.ChampExiste(u"DEBSCO_1"))
    AEleve.ScolaritePrecedente.DateDebutScolarite = std::trunc(AFichier.LireDate(u"DEBSCO_1"));
  if (AFichier.ChampExiste(u"FINSCO_1")) AEleve.ScolaritePrecedente.DateFinScolarite = std::trunc(AFichier.LireDate(u"FINSCO_1"));
  AEleve.ScolaritePrecedente.NumeroMEF =
      MEFBase(T, AFichier.ChampExiste(u"IMEF_1") ? EntierKrT(AFichier, u"IMEF_1") : IdentMEF);
  if (const String Classe = AFichier.LireChaine(u"CLASSE_1"); !Classe.empty()) AEleve.ScolaritePrecedente.NomClasse = Classe;
  // 9.
  if (AFichier.ChampExiste(u"DATEMSCO")) AEleve.DateModifSconet = AFichier.LireDate(u"DATEMSCO");
  Cardinal Sconet = NombreFacultatif(AFichier, u"IDSCONET", Present);
  if (!Present) Sconet = EntierKrT(AFichier, u"NETAB");
  if (Sconet != 0 && AEleve.IdentSconet == 0) AEleve.IdentSconet = Sconet;
}

// Exports from 2011 give the memberships in their own table.
bool RelationsGroupesDepuis2011() {
  return TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentAuMoinsDeKRTAnnee(2011) ||
         TGestionVersionImportDonneesExternes::LesDonneesExternesProviennentAuMoinsDeZQAnnee(2011);
}

bool AppelEleve(const std::function<void(IServiceEleve&)>& AOperation) { return AppelGarde(&GetServiceEleve, AOperation); }

}  // namespace

Integer LireElevesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  TXiCoordonnees* Adresses = TableCourante<TXiCoordonnees>();
  if (!T || !T->XiEleveKrT || !Eleves || !Adresses) return 0;
  // 1.
  TypeEleve E;
  Eleves->InitialiserContenu(E);
  TypeCoordonnees A;
  Adresses->InitialiserContenu(A);
  const Cardinal Ident = EntierKrT(AFichier, u"IDENT");
  E.Nom = AFichier.LireChaine(u"NOM");
  E.Prenom = AFichier.LireChaine(u"PRENOM");
  E.NumeroNational = AFichier.LireChaine(u"NNA");
  E.InfoNaissance.Date = AFichier.LireDate(u"DATEN");
  const Cardinal IdentClasse = EntierKrT(AFichier, u"ICLASSE");
  const Cardinal NClasseKrT = T->XiClasseKrT ? T->XiClasseKrT->NumeroDeIdent(IdentClasse) : 0;
  // 2. A student already in the base is left untouched.
  if (Eleves->ChercherParNomPrenomNaissance(E.Nom, E.Prenom, E.InfoNaissance.Date) != 0) return 0;
  // 4.
  E.Prenom2 = AFichier.LireChaine(u"PRENOM2");
  E.Prenom3 = AFichier.LireChaine(u"PRENOM3");
  LireDetailsEleveKrT(AFichier, *T, A, E);
  // 6.
  Cardinal Nouveau = 0;
  const bool Cree = AppelGardeCreation<TXiEleve>(&GetServiceEleve, [&](IServiceEleve& S, Cardinal& N) {
    S.CreerDansClasse(E.Nom, E.Prenom, E.InfoNaissance.Date, 0, N);
    Nouveau = N;
  });
  if (!Cree || Nouveau == 0) {
    ElevesNonEcritsKrT.push_back(E.Nom + u" " + E.Prenom);
    return 0;
  }
  const TypeEleve Base = Eleves->Lire(Nouveau);
  E.NumeroAuthentifiant = Base.NumeroAuthentifiant;
  E.NumeroAuthentifiantENT = Base.NumeroAuthentifiantENT;
  E.NumeroAuthentifiantCAS = Base.NumeroAuthentifiantCAS;
  E.IdPrv = Base.IdPrv;
  E.EstExtrait = Base.EstExtrait;
  E.Ident = Base.Ident;
  Cardinal NAdresse = 0;
  const TDateTime Sortie = E.DateSortieEtablissement;
  if (AppelGardeCreation<TXiCoordonnees>(&GetServiceCoordonnees,
                                         [&](IServiceCoordonnees& S, Cardinal& N) { S.CreerSurModele(A, N); NAdresse = N; }) &&
      NAdresse != 0) {
    E.NumeroCoordonnees = NAdresse;
    // The leaving date goes through its own operation below.
    E.DateSortieEtablissement = Base.DateSortieEtablissement;
    if (!AppelEleve([&](IServiceEleve& S) { S.ModifierSurModele(Nouveau, E, false, false); }))
      ElevesNonEcritsKrT.push_back(E.Nom + u" " + E.Prenom);
    if (AFichier.ChampExiste(u"IDPRV")) {
      const Cardinal IdPrv = EntierKrT(AFichier, u"IDPRV", 99999);
      if (IdPrv < 99999) {
        if (const Cardinal Autre = AutreEleveDeIdPrv(*Eleves, IdPrv, Nouveau); Autre != 0)
          AppelEleve([&](IServiceEleve& S) { S.ModifierIdPrv(Autre, static_cast<Cardinal>(-1)); });
        AppelEleve([&](IServiceEleve& S) { S.ModifierIdPrv(Nouveau, IdPrv); });
      }
    }
  } else {
    ElevesNonEcritsKrT.push_back(E.Nom + u" " + E.Prenom);
  }
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnnee(Premiere, Derniere);
  const auto ModifierSortie = [&] {
    AppelEleve([&](IServiceEleve& S) { S.ModifierDateSortieEtablissement(Nouveau, Sortie, true); });
  };
  if (Sortie == 0 || Sortie > Premiere) {
    TypeEleveKrT L{};
    L.IdentKrT = Ident;
    L.NumEleveVLT = Nouveau;
    L.IdClasseKrT = NClasseKrT != 0 ? IdentClasse : 0;
    if (Sortie != 0) {
      L.DateSortieEtablissement = Sortie;
      if (NClasseKrT == 0) ModifierSortie();
    }
    T->XiEleveKrT->Creer(L);
    AffecterGroupesEleveKrT(AFichier, Ident, Nouveau, false, RelationsGroupesDepuis2011());
  } else {
    ModifierSortie();
  }
  return 0;
}

Integer LireRelationsGroupeEleveKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiGroupeKrT || !T->XiRelationGroupeEleveKrT) return 0;
  TypeRelationGroupeEleveKrT R{};
  R.IdentEleveKRT = EntierKrT(AFichier, u"IELEVE");
  R.IdGroupeKrT = EntierKrT(AFichier, u"IGROUPE");
  const Cardinal NGroupe = T->XiGroupeKrT->NumeroDeIdent(R.IdGroupeKrT);
  if (NGroupe == 0) return 0;
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnnee(Premiere, Derniere);
  if (T->XiGroupeKrT->Lire(NGroupe).GAEV) {
    const TDateTime Debut = AFichier.ChampExiste(u"DATEDEB") ? AFichier.LireDate(u"DATEDEB") : 0;
    const TDateTime Fin = AFichier.ChampExiste(u"DATEFIN") ? AFichier.LireDate(u"DATEFIN") : 0;
    if (Debut > Derniere || Fin < Premiere) return 0;
    R.Debut = std::max(Debut, Premiere);
    R.Fin = std::min(Fin, Derniere);
  } else {
    R.Debut = Premiere;
    R.Fin = Derniere;
  }
  T->XiRelationGroupeEleveKrT->Creer(R);
  return 0;
}

Integer LireRelationsMatiereEleveKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiRelationMatiereEleveKrT) return 0;
  TypeRelationMatiereEleveKrT R{};
  R.Annee = AFichier.ChampExiste(u"ANNEE") && AFichier.LireNombre(u"ANNEE") != 0 ? IA_Precedente : IA_EnCours;
  R.IdentMatiereKrT = EntierKrT(AFichier, u"IMAT");
  R.IdentEleveKrT = EntierKrT(AFichier, u"IELE");
  R.Ordre = EntierKrT(AFichier, u"ORDRE");
  // A second choice of the same year, subject and student is refused by the table's key.
  T->XiRelationMatiereEleveKrT->Creer(R);
  return 0;
}

Integer MettreAJourGroupesElevesKrT(TFichierDBase& AFichier) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiRelationGroupeEleveKrT) return 0;
  const Cardinal Ident = EntierKrT(AFichier, u"IDENT");
  const String Nom = AFichier.LireChaine(u"NOM");
  const String Prenom = AFichier.LireChaine(u"PRENOM");
  const TDateTime Naissance = AFichier.LireDate(u"DATEN");
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  const Cardinal Eleve = Eleves ? Eleves->ChercherParNomPrenomNaissance(Nom, Prenom, Naissance) : 0;
  for (const Cardinal N : RelationsDeEleveKrT(*T->XiRelationGroupeEleveKrT, Ident)) {
    TypeRelationGroupeEleveKrT R = T->XiRelationGroupeEleveKrT->Lire(N);
    R.NumEleveVLT = Eleve;
    T->XiRelationGroupeEleveKrT->Modifier(N, R);
  }
  return 0;
}

void AffecterGroupesEleveKrT(TFichierDBase& AFichier, Cardinal AIdentKrT, Cardinal ANumeroEleve, bool AStage,
                             bool ARelationsDepuis2011) {
  TTablesKrT* T = TablesLectureKrT();
  if (!T || !T->XiRelationGroupeEleveKrT) return;
  TXiRelationGroupeEleveKrT& Relations = *T->XiRelationGroupeEleveKrT;
  if (ARelationsDepuis2011) {
    for (const Cardinal N : RelationsDeEleveKrT(Relations, AIdentKrT)) {
      TypeRelationGroupeEleveKrT R = Relations.Lire(N);
      (AStage ? R.NumEleveCorrespondance : R.NumEleveVLT) = ANumeroEleve;
      R.ATraiter = true;
      Relations.Modifier(N, R);
    }
    return;
  }
  if (!T->XiGroupeKrT) return;
  TDateTime Premiere = 0, Derniere = 0;
  DatesAnnee(Premiere, Derniere);
  // A dBASE table has at most 255 fields: the walk ends with them.
  for (Integer I = 1; I <= 255 && AFichier.ChampExiste(u"IG" + IntToStr(I)); ++I) {
    const Cardinal Groupe = EntierKrT(AFichier, u"IG" + IntToStr(I));
    if (T->XiGroupeKrT->NumeroDeIdent(Groupe) == 0) continue;
    TypeRelationGroupeEleveKrT R{};
    R.IdGroupeKrT = Groupe;
    R.IdentEleveKRT = AIdentKrT;
    (AStage ? R.NumEleveCorrespondance : R.NumEleveVLT) = ANumeroEleve;
    R.Debut = Premiere;
    R.Fin = Derniere;
    R.ATraiter = true;
    Relations.Creer(R);
  }
}

}  // namespace qv

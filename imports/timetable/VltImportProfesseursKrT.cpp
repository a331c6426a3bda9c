#include "imports/timetable/VltImportProfesseursKrT.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceProfesseur.interface.h"
#include "school/services/lists/ServiceDepartement.interface.h"
#include "school/services/people/VltProfesseur.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"

namespace qv {

namespace {

// The base record of that ident in the current base's table T; 0 when none.
template <class T>
Cardinal NumeroBase(Cardinal AIdent) {
  const T* Table = TableCourante<T>();
  return Table && AIdent != 0 ? Table->NumeroDeIdent(AIdent) : 0;
}

template <class F>
bool AppelProfesseur(F&& AOperation) {
  return AppelGarde(&GetServiceProfesseur, std::forward<F>(AOperation));
}

bool CreerProfesseurKrTCourant(const String& ANom, const String& APrenom) {
  return AppelGardeCreation<TXiProfesseur>(
      &GetServiceProfesseur, [&](IServiceProfesseur& S, Cardinal& N) { S.Creer(ANom, APrenom, N); });
}

// The teacher's fields that the product gives, each under its condition.
void MettreAJourProfesseur(TContexteImportKrT& AContexte, Cardinal ANumero, const TypeProfesseurKrT& P) {
  TTablesKrT& Tables = AContexte.Tables();
  if (!P.EMailKrT.empty()) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierEmail(ANumero, P.EMailKrT, false); });
  if (!P.Adresse1KrT.empty()) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierAdresse1(ANumero, P.Adresse1KrT); });
  if (!P.Adresse2KrT.empty()) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierAdresse2(ANumero, P.Adresse2KrT); });
  if (!P.Adresse3KrT.empty()) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierAdresse3(ANumero, P.Adresse3KrT); });
  if (!P.Adresse4KrT.empty()) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierAdresse4(ANumero, P.Adresse4KrT); });
  if (!P.CodePostalKrT.empty())
    AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierCodePostal(ANumero, P.CodePostalKrT); });

  Cardinal Ville = 0;
  if (P.IdentVilleKrt != 0 && Tables.XiCorrespondanceVilleKrT)
    Ville = NumeroBase<TXiVille>(Tables.XiCorrespondanceVilleKrT->IdentVLT(P.IdentVilleKrt));
  if (Ville != 0) {
    AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierVille(ANumero, Ville); });
  } else if (!P.VilleKrT.empty()) {
    if (TXiVille* Villes = TableCourante<TXiVille>())
      AvecCurseurSauve(*Villes, [&] {
        if (TrouverOuCreerVille(P.VilleKrT, u"")) {
          const Cardinal Trouvee = Villes->Courant().NumeroArticleCourant();
          AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierVille(ANumero, Trouvee); });
        }
        return true;
      });
  }
  if (P.IdentPaysKrt != 0 && Tables.XiCorrespondancePaysKrT)
    if (const Cardinal Pays = NumeroBase<TXiPays>(Tables.XiCorrespondancePaysKrT->IdentVLT(P.IdentPaysKrt)))
      AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierPays(ANumero, Pays); });

  const String Fixe = P.NumTelFixeKrT.EnChaine(), Portable = P.NumTelPortKrT.EnChaine();
  if (!Fixe.empty()) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierTelephoneFixe(ANumero, Fixe); });
  if (!Portable.empty()) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierTelephonePortable(ANumero, Portable); });

  if (P.SMSAutoriseKrt == 1) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierAccepteSMS(ANumero, true); });
  if (P.EMailAutoriseKrt == 1) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierAccepteEmail(ANumero, true); });
  if (P.CourrierAutoriseKrt == 0) AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierAccepteCourrier(ANumero, false); });
  if (P.DestInfosgeneralesKRT == 0)
    AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierDestinataireInfosGenerales(ANumero, false); });
  if (P.DestInfosParentsKRT == 1)
    AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierDestinataireInfosParent(ANumero, true); });

  if (P.IdentCiviliteKrT != 0 && Tables.XiCiviliteKrT) {
    TypeCiviliteKrT C;
    if (Tables.XiCiviliteKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiCiviliteKrT, P.IdentCiviliteKrT), C))
      if (const Cardinal Civilite = NumeroBase<TXiCivilite>(C.IdentCiviliteVLT))
        AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierCivilite(ANumero, Civilite); });
  }
  if (P.IdentDisciplineKrt != 0 && Tables.XiDisciplineKrT) {
    TypeDisciplineKrT D;
    if (Tables.XiDisciplineKrT->LireSiExiste(NumeroKrTDIdent(*Tables.XiDisciplineKrT, P.IdentDisciplineKrt), D))
      if (const Cardinal Discipline = NumeroBase<TXiDiscipline>(D.IdentVLT))
        AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierDiscipline(ANumero, Discipline); });
  }
  if (P.IdentInspecteurKRT != 0 && Tables.XiCorrespondanceInspecteurKrT)
    if (const Cardinal Inspecteur =
            NumeroBase<TXiInspecteurPedagogique>(Tables.XiCorrespondanceInspecteurKrT->IdentVLT(P.IdentInspecteurKRT)))
      AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierInspecteur(ANumero, Inspecteur); });
  if (!P.NUMEN.empty()) {
    AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierNUMEN(ANumero, P.NUMEN); });
    AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierNumeroInsee(ANumero, P.NUMEN); });
  }
  if (!P.NomJeuneFille.empty())
    AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierNomJeuneFille(ANumero, P.NomJeuneFille); });
  if (const Cardinal VilleNaissance = NumeroBase<TXiVille>(P.IdentVilleNaissanceVLT))
    AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierVilleNaissance(ANumero, VilleNaissance); });
  if (P.DateNaissance > 0)
    AppelProfesseur([&](IServiceProfesseur& S) { S.ModifierDateNaissance(ANumero, P.DateNaissance); });
}

// A created teacher's product credentials, each kind whose product record exists and whose login
// no other record of that kind holds. The ciphered buffers are copied as they are.
void ImporterAuthentifiants(TContexteImportKrT& AContexte, Cardinal ANumero, const TypeProfesseurKrT& P) {
  TXiAuthentifiantKRT* Produit = AContexte.Tables().XiAuthentifiantKrT.get();
  TXiAuthentifiant* Logins = TableCourante<TXiAuthentifiant>();
  TXiProfesseur* Professeurs = TableCourante<TXiProfesseur>();
  if (!Produit || !Logins || !Professeurs) return;
  const TRequetesAuthentifiantProfesseur Requetes(Logins, Professeurs);
  struct TGenre {
    Cardinal FIdent;
    TypeGenreAuthentifiant FGenre;
  };
  const TGenre Genres[] = {{P.IdentAuthentifiantKrT, GAut_Dorvan},
                           {P.IdentAuthentifiantENTKrT, GAut_ENT},
                           {P.IdentAuthentifiantCASKrT, GAut_CAS},
                           {P.IdentAuthentifiantVTKrT, GAut_Dastrel}};
  for (const TGenre& G : Genres) {
    if (G.FIdent == 0) continue;
    TypeAuthentifiantKRT Source;
    if (!Produit->LireSiExiste(Produit->NumeroDeChamp(Produit->FIndexIdentKRT, &TypeAuthentifiantKRT::IdentKRT, G.FIdent),
                               Source))
      continue;
    TypeAuthentifiant A;
    Logins->InitialiserAuthentifiant(G.FGenre, GConnex_PersonnelProfs, A);
    A.Login = Source.Login;
    A.MotDePasse = Source.MotDePasse;
    A.MasquerMDP = Source.MasquerMDP;
    A.DateModifMDP = Source.DateModifMDP;
    A.GenreModifMDP = TMMDP_RecuperationKRT;
    if (Requetes.LoginDejaPris(A.Login, G.FGenre, Requetes.GetNumeroAuthentifiant(ANumero, G.FGenre))) continue;
    AppelProfesseur([&](IServiceProfesseur& S) {
      switch (G.FGenre) {
        case GAut_Dorvan: S.ModifierAuthentifiant(ANumero, A, true); break;
        case GAut_ENT: S.ModifierAuthentifiantENT(ANumero, A, true); break;
        case GAut_CAS: S.ModifierAuthentifiantCAS(ANumero, A, true); break;
        case GAut_Dastrel: S.ModifierAuthentifiantDastrel(ANumero, A, true); break;
      }
    });
  }
}

// The teacher's row of the product, or none.
bool LireProfesseurKrT(const TContexteImportKrT& AContexte, Cardinal ANumero, TypeProfesseurKrT& P) {
  const TXiProfesseurKrT* T = AContexte.Tables().XiProfesseurKrT.get();
  return T && T->LireSiExiste(ANumero, P);
}

}  // namespace

bool ProfesseurKrTDansCours(const TContexteImportKrT& AContexte, Cardinal ANumeroProfesseurKrT) {
  const TXiRelationCoursKrT* Liens = AContexte.Tables().XiRelationCoursKrT.get();
  TypeProfesseurKrT P;
  if (!Liens || !LireProfesseurKrT(AContexte, ANumeroProfesseurKrT, P)) return false;
  TypeRelationCoursKrT Cle{};
  Cle.GenreRessource = Professeur;
  Cle.IdentRessourceKrT = P.Ident;
  return Liens->NumeroDeCle(Liens->FIndexRessource, Cle) != 0;
}

bool ProfesseurKrTRemplacant(const TContexteImportKrT& AContexte, Cardinal ANumeroProfesseurKrT) {
  const TXiAbsenceRessourceKrT* Absences = AContexte.Tables().XiAbsenceRessourceKrT.get();
  TypeProfesseurKrT P;
  if (!Absences || !LireProfesseurKrT(AContexte, ANumeroProfesseurKrT, P) || P.Ident == 0) return false;
  return Absences->NumeroDeChamp(Absences->FIndexProfRemplacant, &TypeAbsenceRessourceKrT::IdentProfRemplacantKrt,
                                 static_cast<Integer>(P.Ident)) != 0;
}

bool ProfesseurKrTAImporter(const TContexteImportKrT& AContexte, Cardinal ANumeroProfesseurKrT, bool ATousLesProfesseurs) {
  if (ATousLesProfesseurs) return true;
  if (AContexte.Contient(I_KRT_Professeur) || AContexte.Contient(I_KRT_Tout)) return true;
  return AContexte.Contient(I_KRT_Cours) && (ProfesseurKrTDansCours(AContexte, ANumeroProfesseurKrT) ||
                                            ProfesseurKrTRemplacant(AContexte, ANumeroProfesseurKrT));
}

bool ProfesseurKrTACorrespondre(const TContexteImportKrT& AContexte, Cardinal ANumeroProfesseurKrT) {
  if (AContexte.Contient(I_KRT_Professeur) || AContexte.Contient(I_KRT_MAJProfesseur)) return true;
  return AContexte.Contient(I_KRT_Cours) && (ProfesseurKrTDansCours(AContexte, ANumeroProfesseurKrT) ||
                                            ProfesseurKrTRemplacant(AContexte, ANumeroProfesseurKrT));
}

void ImporterProfesseursKrT(TContexteImportKrT& AContexte, bool ATousLesProfesseurs) {
  AContexte.ImportProfesseursFait = true;
  TXiProfesseurKrT* Produit = AContexte.Tables().XiProfesseurKrT.get();
  TXiProfesseur* Professeurs = TableCourante<TXiProfesseur>();
  if (!Produit || !Professeurs) return;
  const bool Conseils = AContexte.ImportConseils &&
                        TImportConseilsDeClasseKRT::EstAutorise(false, AContexte.Genre, AContexte.Donnees);
  for (const Cardinal N : NumerosParIdent(*Produit)) {
    TypeProfesseurKrT P;
    if (!Produit->LireSiExiste(N, P)) continue;
    // A link to a built-in teacher, or to one the base no longer has, counts as none.
    Cardinal Base = P.IdentProfesseurVLT != 0 ? Professeurs->NumeroDeIdent(P.IdentProfesseurVLT) : 0;
    if (Base != 0 && !Professeurs->EstProfesseurUtilisateur(Base)) Base = 0;
    const bool Seul = P.NombreDOccurences == 1;
    const bool Nouveau = Base == 0 && Seul && ProfesseurKrTAImporter(AContexte, N, ATousLesProfesseurs);
    const bool AMettreAJour = Base != 0 && Seul && AContexte.Contient(I_KRT_MAJProfesseur);
    if (Nouveau || AMettreAJour) {
      bool Extrait = false;
      bool Cree = false;
      if (Base != 0) {
        Extrait = Professeurs->Lire(Base).EstExtrait;
      } else if (CreerProfesseurKrTCourant(P.NomKrT, P.PrenomKrT)) {
        Base = Professeurs->Courant().NumeroArticleCourant();
        Cree = true;
        Extrait = true;
      }
      if (Base != 0) {
        P.IdentProfesseurVLT = Professeurs->IdentDeNumero(Base);
        Produit->Modifier(N, P);
        MettreAJourProfesseur(AContexte, Base, P);
        ModifierEstExtraitProfesseur(Base, Extrait);
        if (Cree) ImporterAuthentifiants(AContexte, Base, P);
      }
    }
    if (Conseils) AContexte.ImportConseils->ModifierProfesseur(P.Ident, P.IdentProfesseurVLT);
  }
}

bool TrouverOuCreerVille(const String& AVille, const String& ACodeDepartement) {
  TXiVille* Villes = TableCourante<TXiVille>();
  TXiDepartement* Departements = TableCourante<TXiDepartement>();
  if (!Villes || !Departements) return false;
  const String Nom(Trim(AVille));
  const String Code(Trim(ACodeDepartement));
  if (Nom.empty()) return false;
  Cardinal Departement = Code.empty() ? 0 : Departements->ChercherParCode(Code);
  if (Departement == 0 && !Code.empty()) {
    if (AppelGardeCreation<TXiDepartement>(&GetServiceDepartement, [&](IServiceDepartement& S, Cardinal& N) {
          S.Creer(Code, u"", N);
        }))
      Departement = Departements->Courant().NumeroArticleCourant();
  }
  Cardinal Ville = Villes->ChercherParLibelleEtDepartement(Nom, Departement);
  if (Ville == 0) {
    const Cardinal Seule = Villes->ChercherParLibelleSansAccents(Nom, false);
    if (Seule != 0 && Code.empty()) Ville = Seule;
  }
  if (Ville == 0) {
    // Several towns of that name may exist: the first, given the departement.
    Cardinal Premiere = 0;
    TypeParcoursXi Parcours;
    Villes->InitialiserParcours(Parcours);
    TypeVille V;
    while (Premiere == 0 && Villes->SuivantEtLire(Parcours, V))
      if (!ChainesDifferentesSansCasseNiAccents(V.Libelle, Nom)) Premiere = Parcours.FNumero;
    if (Premiere != 0 && ModifierDepartementVille(Premiere, Departement)) Ville = Premiere;
  }
  if (Ville == 0) {
    if (CreerVilleCourant(Nom, Departement)) Ville = Villes->Courant().NumeroArticleCourant();
  }
  return Ville != 0 && Villes->Courant().Acceder(Ville);
}

bool TrouverVilleDepuisLieu(const String& ALieu) {
  // "town (code)": the label before the first "(", the code up to the ")" after it; no code
  // without both.
  const size_t Ouvrante = ALieu.find(u'(');
  const size_t Fermante = Ouvrante == String::npos ? String::npos : ALieu.find(u')', Ouvrante + 1);
  const String Ville(Trim(StringView(ALieu).substr(0, Ouvrante)));
  const String Code = Fermante == String::npos ? String()
                                                : String(Trim(StringView(ALieu).substr(Ouvrante + 1, Fermante - Ouvrante - 1)));
  return TrouverOuCreerVille(Ville, Code);
}

namespace {

// Creates the product reason in the base and links it; the base reason's number, 0 when refused.
Cardinal CreerMotifKrT(TXiMotifAbsenceProfKrT& AProduit, Cardinal ANumero, TypeMotifAbsenceProfKrT& AMotif) {
  TXiMotifAbsenceRessource* Motifs = TableCourante<TXiMotifAbsenceRessource>();
  if (!Motifs || !CreerMotifAbsenceRessourceCourant(static_cast<Integer>(AMotif.Couleur), AMotif.StatutMotif,
                                                    AMotif.Libelle))
    return 0;
  const Cardinal Cree = Motifs->Courant().NumeroArticleCourant();
  AMotif.IdentVLT = Motifs->IdentDeNumero(Cree);
  AProduit.Modifier(ANumero, AMotif);
  return Cree;
}

// The base reason of a product absence (found, or created when the run is not a build), brought in
// line with the product's reason when found; 0 when none.
Cardinal MotifDeAbsence(TContexteImportKrT& AContexte, const TypeAbsenceRessourceKrT& AAbsence) {
  TXiMotifAbsenceRessource* Motifs = TableCourante<TXiMotifAbsenceRessource>();
  TXiMotifAbsenceProfKrT* Produit = AContexte.Tables().XiMotifAbsenceProfKrT.get();
  if (!Motifs) return 0;
  if (AAbsence.IdentMotifAbsenceVLT > 0) return Motifs->NumeroDeIdent(static_cast<Cardinal>(AAbsence.IdentMotifAbsenceVLT));
  if (!Produit || AAbsence.IdentMotifAbsenceKrT <= 0) return 0;
  TypeMotifAbsenceProfKrT M;
  const Cardinal NumeroKrT =
      Produit->NumeroDeChamp(Produit->FIndexIdent, &TypeMotifAbsenceProfKrT::Ident, static_cast<Cardinal>(AAbsence.IdentMotifAbsenceKrT));
  if (!Produit->LireSiExiste(NumeroKrT, M)) return 0;
  if (M.IdentVLT == 0) return AContexte.Genre != cGenreImportConstructionKRT ? CreerMotifKrT(*Produit, NumeroKrT, M) : 0;
  const Cardinal Numero = Motifs->NumeroDeIdent(M.IdentVLT);
  TypeMotifAbsenceRessource Base;
  if (!Motifs->LireSiExiste(Numero, Base)) return 0;
  for (const TypeGenreRessource G : {Professeur, Groupe, Classe, PartieDivision, Salle})
    if (Base.StatutMotif[G] != M.StatutMotif[G])
      ModifierStatutMotifDeGenreMotifAbsenceRessource(Numero, G, M.StatutMotif[G]);
  if (Base.CouleurMotif != static_cast<Integer>(M.Couleur))
    ModifierCouleurMotifAbsenceRessource(Numero, static_cast<Integer>(M.Couleur));
  return Numero;
}

// The base ident a product link names: the VLT field when set, else the link of the product
// teacher (class, subject) the KrT field names; negative values are kept as they are.
template <class T, class V>
Integer IdentLie(const T* AProduit, Integer AVLT, Integer AKrT, V T::TEnregistrement::*ALien) {
  if (AVLT != 0) return AVLT;
  if (!AProduit || AKrT <= 0) return AKrT < 0 ? AKrT : 0;
  typename T::TEnregistrement R;
  if (!AProduit->LireSiExiste(AProduit->NumeroDeIdent(static_cast<Cardinal>(AKrT)), R)) return 0;
  return static_cast<Integer>(R.*ALien);
}

}  // namespace

void ImporterMotifsAbsenceKrT(TContexteImportKrT& AContexte) {
  TXiMotifAbsenceProfKrT* Produit = AContexte.Tables().XiMotifAbsenceProfKrT.get();
  if (!Produit) return;
  TCardinalDynArray Numeros;
  TypeParcoursXi Parcours;
  Produit->InitialiserParcoursIndex(Produit->FIndexIdent, Parcours);
  while (Produit->Suivant(Parcours)) Numeros.push_back(Parcours.FNumero);
  for (const Cardinal N : Numeros) {
    TypeMotifAbsenceProfKrT M;
    if (Produit->LireSiExiste(N, M) && M.IdentVLT == 0) CreerMotifKrT(*Produit, N, M);
  }
}

void ImporterAbsencesRessourcesKrT(TContexteImportKrT& AContexte) {
  TTablesKrT& Tables = AContexte.Tables();
  TXiAbsenceRessourceKrT* Produit = Tables.XiAbsenceRessourceKrT.get();
  TXiAbsenceRessource* Absences = TableCourante<TXiAbsenceRessource>();
  TXiAnnulationCours* Annulations = TableCourante<TXiAnnulationCours>();
  if (!Produit || !Absences) return;
  const bool Nouvelle = AContexte.NouvelleGestionKRTDImportDesCours;
  const bool DepuisDebut = AContexte.DebutImportEstPremiereDate;
  const Cardinal PremierePlace = static_cast<Cardinal>(std::max<Integer>(AContexte.PremierePlaceDebutImport, 0));

  // The base's absences that end at or after the import's start, those not met again deleted.
  TCardinalDynArray Restantes;
  if (Nouvelle) {
    TypeParcoursXi Parcours;
    Absences->InitialiserParcours(Parcours);
    TypeAbsenceRessource A;
    while (Absences->SuivantEtLire(Parcours, A))
      if (DepuisDebut || A.PlaceFin >= PremierePlace) Restantes.push_back(Parcours.FNumero);
  }
  auto AnnuleeParCoursKrT = [&](Cardinal AIdent) {
    const TXiCoursKRTAnnule* Annules = Tables.XiCoursKRTAnnule.get();
    return Annules && Annules->NumeroDeChamp(Annules->FIndexIdentCause, &TypeCoursKRTAnnule::IdentCause, AIdent) != 0;
  };

  for (const Cardinal N : NumerosParIdent(*Produit)) {
    TypeAbsenceRessourceKrT P;
    if (!Produit->LireSiExiste(N, P)) continue;
    if (Nouvelle && !DepuisDebut && P.PlaceFin < static_cast<Integer>(PremierePlace) && !AnnuleeParCoursKrT(P.Ident))
      continue;
    TypeGenreRessource Genre;
    Integer IdentRessource = 0;
    Cardinal Ressource = 0;
    if (P.Genre == KRT_GA_Professeur) {
      Genre = Professeur;
      IdentRessource = IdentLie(Tables.XiProfesseurKrT.get(), P.IdentRessourceVLT, P.IdentRessourceKrt,
                                &TypeProfesseurKrT::IdentProfesseurVLT);
      Ressource = IdentRessource > 0 ? NumeroBase<TXiProfesseur>(static_cast<Cardinal>(IdentRessource)) : 0;
    } else if (P.Genre == KRT_GA_Classe) {
      Genre = Classe;
      IdentRessource = IdentLie(Tables.XiClasseKrT.get(), P.IdentRessourceVLT, P.IdentRessourceKrt,
                                &TypeClasseKrT::IdentClasseVLT);
      Ressource = IdentRessource > 0 ? NumeroBase<TXiClasse>(static_cast<Cardinal>(IdentRessource)) : 0;
    } else {
      continue;
    }
    if (Ressource == 0) continue;
    const Cardinal Motif = MotifDeAbsence(AContexte, P);
    TXiMotifAbsenceRessource* Motifs = TableCourante<TXiMotifAbsenceRessource>();
    P.IdentRessourceVLT = IdentRessource;
    P.IdentMotifAbsenceVLT = Motif != 0 && Motifs ? static_cast<Integer>(Motifs->IdentDeNumero(Motif)) : 0;
    P.IdentProfRemplacantVLT = IdentLie(Tables.XiProfesseurKrT.get(), P.IdentProfRemplacantVLT, P.IdentProfRemplacantKrt,
                                        &TypeProfesseurKrT::IdentProfesseurVLT);
    P.IdentMatiereRemplacantVLT = IdentLie(Tables.XiMatiereKrT.get(), P.IdentMatiereRemplacantVLT,
                                           P.IdentMatiereRemplacantKrt, &TypeMatiereKrT::IdentMatiereVLT);
    Produit->Modifier(N, P);

    const Cardinal Debut = static_cast<Cardinal>(std::max(P.PlaceDebut, 0));
    const Cardinal Fin = static_cast<Cardinal>(std::max(P.PlaceFin, 0));
    if (Nouvelle) {
      TypeAbsenceRessource Cle{};
      Cle.GenreRessource = Genre;
      Cle.NumeroRessource = Ressource;
      Cle.NumeroMotif = Motif;
      Cle.PlaceDebut = Debut;
      TypeAbsenceRessource Existante;
      const Cardinal E = Absences->NumeroDeCle(Absences->FIndexRessourceMotifDebut, Cle);
      if (E != 0 && Absences->LireSiExiste(E, Existante)) {
        if (Existante.PlaceFin != Fin) ModifierPlaceFinAbsenceRessource(E, Fin);
        std::erase(Restantes, E);
        continue;
      }
    }
    TypeAbsenceRessource Nouveau;
    Absences->InitialiserContenu(Nouveau);
    Nouveau.PlaceDebut = Debut;
    Nouveau.PlaceFin = Fin;
    Nouveau.NumeroMotif = Motif;
    Nouveau.NumeroRessource = Ressource;
    Nouveau.GenreRessource = Genre;
    Nouveau.MemoAbsence.clear();
    CreerSurModeleAbsenceRessource(Nouveau);
  }
  if (Nouvelle) {
    if (Annulations)
      std::erase_if(Restantes, [&](Cardinal A) {
        TypeAnnulationCours Cle{};
        Cle.GenreCauseAnnulation = cacAbsence;
        Cle.NumeroCauseAnnulation = A;
        return Annulations->NumeroDeCle(Annulations->FIndexCause, Cle) != 0;
      });
    SupprimerTableauAbsenceRessource(Restantes);
  }
}

}  // namespace qv

#include "imports/product/VltImportExportChamps.h"

#include "school/helpers/AideServicesVlt.h"
#include "school/helpers/VltMatiere.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/core/ServiceCoordonnees.interface.h"
#include "school/services/followup/ServiceEntreprise.interface.h"
#include "school/tables/contacts/Requetes_Entreprise.h"
#include "school/tables/contacts/TableDor_Entreprise.h"
#include "school/tables/core/Requetes_Matiere.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

constexpr Integer cCouleurMatiereImport = 0xC0C0C0;

Cardinal ChercherMatiere(const TXiMatiere& T, const String& ALibelle, const String& ACode) {
  if (const Cardinal N = T.ChercherParLibelleCode(ALibelle, ACode)) return N;
  if (!ACode.empty()) return 0;
  const auto* Requetes = RequetesCourantes<TRequetesMatiere>();
  return Requetes ? Requetes->SeuleMatiereDeLibelle(ALibelle) : 0;
}

// The coefficient's key: the subject, no simulation, set 0, the class (its first four fields).
Cardinal ChercherCoefficient(const TXiCoefficientGeneral& T, Cardinal ANumeroMatiere, Cardinal ANumeroClasse) {
  TypeCoefficientGeneral Cle{};
  Cle.NumeroMatiere = ANumeroMatiere;
  Cle.NumeroSimulation = 0;
  Cle.NumeroJeuCoefficient = 0;
  Cle.NumeroClasse = ANumeroClasse;
  return T.NumeroDeCle(T.FIndexCle, Cle, 4);
}

bool MemeTexte(const String& A, const String& B) { return !ChainesDifferentesSansCasseNiAccents(A, B); }

// No line, postcode or town.
bool AdresseVide(const TypeCoordonnees& A) {
  return A.Adresse1.empty() && A.Adresse2.empty() && A.CodePostal.empty() && A.NumeroVille == 0;
}

bool MemeAdresse(const TypeCoordonnees& A, const TypeCoordonnees& B) {
  return MemeTexte(A.CodePostal, B.CodePostal) && MemeTexte(A.Adresse1, B.Adresse1) && MemeTexte(A.Adresse2, B.Adresse2) &&
         A.NumeroVille == B.NumeroVille;
}

// The company's stored address; the empty one when it has none.
TypeCoordonnees AdresseEntreprise(Cardinal ANumeroEntreprise) {
  TypeCoordonnees C{};
  TXiCoordonnees* T = TableCourante<TXiCoordonnees>();
  if (!T) return C;
  T->InitialiserContenu(C);
  TypeEntreprise E{};
  if (TXiEntreprise* TE = TableCourante<TXiEntreprise>(); TE && TE->LireSiExiste(ANumeroEntreprise, E))
    T->LireSiExiste(E.NumeroCoordonnees, C);
  return C;
}

Cardinal CreerEntreprise(const String& ARaisonSociale) {
  Cardinal N = 0;
  return AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { S.Creer(ARaisonSociale, N); }) ? N : 0;
}

}  // namespace

Cardinal ChercherOuCreerMatiereImport(const String& ALibelle, const String& ACode, Boolean& ACree) {
  ACree = false;
  const TXiMatiere* T = TableCourante<TXiMatiere>();
  if (!T) return 0;
  if (const Cardinal N = ChercherMatiere(*T, ALibelle, ACode)) return N;
  const Cardinal N = CreerMatiere(ALibelle, ACode, 0, cCouleurMatiereImport, false, true);
  ACree = N != 0;
  return N;
}

Cardinal ChercherOuCreerCoefficientGeneralImport(Cardinal ANumeroMatiere, Cardinal ANumeroClasse, Word ACoefficient,
                                                 Boolean& ACree) {
  ACree = false;
  const TXiCoefficientGeneral* T = TableCourante<TXiCoefficientGeneral>();
  if (!T) return 0;
  if (const Cardinal N = ChercherCoefficient(*T, ANumeroMatiere, ANumeroClasse)) return N;
  if (ACoefficient == cCoefficientNonDonne) return 0;
  if (!CreerEtAcceder<TXiCoefficientGeneral, IServiceCoefficientGeneral>([&](IServiceCoefficientGeneral& S, Cardinal& N) {
        S.Creer(ANumeroMatiere, 0, 0, ANumeroClasse, ACoefficient, 1, N);
      }))
    return 0;
  const Cardinal N = ChercherCoefficient(*T, ANumeroMatiere, ANumeroClasse);
  ACree = N != 0;
  return N;
}

Cardinal ChercherOuCreerEntrepriseImport(const TypeEntreprise& AEntreprise, const TypeCoordonnees& ACoordonnees,
                                         Boolean& ACree, Boolean& AModifiee) {
  ACree = false;
  AModifiee = false;
  TXiEntreprise* T = TableCourante<TXiEntreprise>();
  if (!T || AEntreprise.RaisonSociale.empty()) return 0;
  if (AdresseVide(ACoordonnees)) {
    if (const Cardinal N = T->NumeroDeChamp(T->FIndexRaisonSociale, &TypeEntreprise::RaisonSociale, AEntreprise.RaisonSociale))
      return N;
    const Cardinal N = CreerEntreprise(AEntreprise.RaisonSociale);
    ACree = N != 0;
    return N;
  }

  const auto* Requetes = RequetesCourantes<TRequetesEntreprise>();
  const TCardinalDynArray Candidats =
      Requetes ? Requetes->EntreprisesDeRaisonSociale(AEntreprise.RaisonSociale) : TCardinalDynArray();

  Cardinal Trouvee = 0;
  if (Candidats.size() == 1) {
    const TypeCoordonnees Stockee = AdresseEntreprise(Candidats.front());
    if (AdresseVide(Stockee) || MemeAdresse(Stockee, ACoordonnees)) Trouvee = Candidats.front();
  } else {
    for (const Cardinal N : Candidats)
      if (MemeAdresse(AdresseEntreprise(N), ACoordonnees)) {
        Trouvee = N;
        break;
      }
  }
  if (Trouvee != 0) {
    AModifiee = MettreAJourAdresseEntrepriseImport(ACoordonnees, Trouvee);
    return Trouvee;
  }

  const Cardinal N = CreerEntreprise(AEntreprise.RaisonSociale);
  if (N == 0) return 0;
  TypeCoordonnees Adresse = ACoordonnees;
  Cardinal NumeroAdresse = 0;
  if (AppelServiceVlt<IServiceCoordonnees>([&](IServiceCoordonnees& S) { S.CreerSurModele(Adresse, NumeroAdresse); })) {
    TypeEntreprise E = T->Lire(N);
    E.NumeroCoordonnees = NumeroAdresse;
    AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { S.Modifier(N, E); });
  }
  ACree = true;
  return N;
}

Boolean MettreAJourAdresseEntrepriseImport(const TypeCoordonnees& ACoordonnees, Cardinal ANumeroEntreprise) {
  const TypeCoordonnees Stockee = AdresseEntreprise(ANumeroEntreprise);
  Boolean Modifiee = false;
  const Cardinal N = ANumeroEntreprise;
  const auto Texte = [&](const String& AImporte, const String& AStocke, auto AOperation) {
    if (!AImporte.empty() && !MemeTexte(AImporte, AStocke))
      Modifiee |= AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { (S.*AOperation)(N, AImporte); });
  };
  const auto Numero = [&](Cardinal AImporte, Cardinal AStocke, auto AOperation) {
    if (AImporte != 0 && AImporte != AStocke)
      Modifiee |= AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { (S.*AOperation)(N, AImporte); });
  };
  const auto Exact = [&](const String& AImporte, const String& AStocke, auto AOperation) {
    if (!AImporte.empty() && AImporte != AStocke)
      Modifiee |= AppelServiceVlt<IServiceEntreprise>([&](IServiceEntreprise& S) { (S.*AOperation)(N, AImporte); });
  };
  Texte(ACoordonnees.Adresse1, Stockee.Adresse1, &IServiceEntreprise::ModifierAdresse1);
  Texte(ACoordonnees.Adresse2, Stockee.Adresse2, &IServiceEntreprise::ModifierAdresse2);
  Texte(ACoordonnees.Adresse3, Stockee.Adresse3, &IServiceEntreprise::ModifierAdresse3);
  Texte(ACoordonnees.Adresse4, Stockee.Adresse4, &IServiceEntreprise::ModifierAdresse4);
  Texte(ACoordonnees.CodePostal, Stockee.CodePostal, &IServiceEntreprise::ModifierCodePostal);
  Numero(ACoordonnees.NumeroVille, Stockee.NumeroVille, &IServiceEntreprise::ModifierVille);
  Numero(ACoordonnees.NumeroPays, Stockee.NumeroPays, &IServiceEntreprise::ModifierPays);
  Exact(ACoordonnees.TelephoneFixe, Stockee.TelephoneFixe, &IServiceEntreprise::ModifierTelFixe);
  Exact(ACoordonnees.AutreTelephone, Stockee.AutreTelephone, &IServiceEntreprise::ModifierFax);
  Exact(ACoordonnees.Email, Stockee.Email, &IServiceEntreprise::ModifierEMail);
  return Modifiee;
}

}  // namespace qv

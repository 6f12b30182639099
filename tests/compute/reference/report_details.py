#!/usr/bin/env python3
"""Expected values of the report's "Calculation details" page, worked out from the published
formulae independently of the C++ code, printed with four significant digits.

Cases: the window's default data (water 1000 kg/m3 at 20 degC, sand 2650 kg/m3 with d50 = 85 mm,
g = 9.81, Q = 3000 m3/s over B = 500 m, Manning n = 0.032, h = 1.2 m) and
- plunging jet: jump 0.75 m, protection 4.5 m, d90 = 250 mm, angle of repose 30 deg,
  head difference 2.77 m, jet angle 45 deg, both formulae active;
- bridge pier: b = Lp = 5 m, d84 = 200 mm, Ks = Kg = 1, attack angle 0;
- confined vortex behind a bottom jump: D = 0.75 m, L = 20 m, protection n = 0.032.

Run: python3 report_details.py
"""
import math


def power(b, e):
    return math.exp(e * math.log(b)) if b > 0 else 0.0


def sig(x, digits=4):
    if x == 0:
        return "0"
    s = f"{x:.{digits - 1}e}"
    e = int(s.split("e")[1])
    if e < -3 or e >= 5:
        return s
    return f"{x:.{max(0, digits - 1 - e)}f}"


def fundamentals():
    rho, T, rhos, d50, g, Q, B, n, h = 1000.0, 20.0, 2650.0, 0.085, 9.81, 3000.0, 500.0, 0.032, 1.2
    nu = 4e-5 / (T + 20)
    q = Q / B
    delta = (rhos - rho) / rho
    dstar = d50 * power(delta * g / nu ** 2, 1 / 3)
    thc = 0.055 if dstar > 150 else None  # D* is about 2150 here
    usc = math.sqrt(thc * d50 * g * delta)
    C = power(h, 1 / 6) / n
    ratio = math.sqrt(g) / C
    U = q / h
    us = U * ratio
    theta = us ** 2 / (delta * g * d50)
    Fr = U / math.sqrt(g * h)
    Re = U * h / nu
    Uc = usc / ratio
    return dict(nu=nu, q=q, delta=delta, dstar=dstar, thc=thc, usc=usc, n=n, C=C, ratio=ratio,
                U=U, us=us, theta=theta, Fr=Fr, Re=Re, Uc=Uc, g=g, h=h, d50=d50, Q=Q)


def rad(x):
    return x * 2 * math.pi / 360


def main():
    f = fundamentals()
    print("fundamentals")
    for k in ("nu", "q", "delta", "dstar", "thc", "usc", "n", "C", "ratio", "U", "us", "theta",
              "Fr", "Re", "Uc"):
        print(f"  {k:6} {sig(f[k])}")
    g, h, delta, U, Uc, d50 = f["g"], f["h"], f["delta"], f["U"], f["Uc"], f["d50"]

    print("plunging jet")
    Vj = math.sqrt(2 * g * 2.77)
    r = 1.5
    beta = 6.8  # d90 = 250 mm, beyond 13.6 mm
    alpha = 1 + 3 * r
    t1 = 330 * h * h * power(delta, 1.7) / power(alpha * U - Uc, 4.3)
    for k, v in (("Vj", Vj), ("r", r), ("beta", beta), ("alpha", alpha), ("t1", t1)):
        print(f"  {k:6} {sig(v)}")

    print("bridge pier")
    b, Lp, d84 = 5.0, 5.0, 0.2
    sigma = d84 / d50
    ktheta = power(math.cos(0) + (Lp / b) * math.sin(0), 0.62)
    ksigma = 1.0417 * power(sigma, -1.1841)
    K = 1.0 * ktheta * ksigma * 1.0
    t1 = (29.2 * (b / (math.sqrt(2) * U))
          * power(math.sqrt(delta * g * d50) / (math.sqrt(2) * U - Uc), 3)
          * power(b / d50, 1.9)) / 3600
    for k, v in (("sigma", sigma), ("Ktheta", ktheta), ("Ksigma", ksigma), ("K", K), ("t1", t1)):
        print(f"  {k:6} {sig(v)}")

    print("confined vortex (jump)")
    D, L, npl, p = 0.75, 20.0, 0.032, 0.4
    Cp = power(h, 1 / 6) / npl
    ratio_p = math.sqrt(g) / Cp
    r0 = math.sqrt(0.0225 * power(1 - D / h, -2) * power((L - 6 * D) / (6.67 * h) + 1, -1.08)
                   + 1.45 * power(ratio_p, 2))
    fC = Cp / 40 if Cp > 40 else 1.0
    alpha = 1.5 + 4.4 * r0 * fC
    alphaD = 1 + 3 * r0
    x = alpha - Uc / U
    t1 = 0.0 if x < 0 else (1e7 * h * power(delta, 1.5)
                            / (power(x, 4) * power(f["Fr"], 2.5) * power(f["Re"], 0.5) * U)) / 3600
    out = [("Cp", Cp), ("ratio", ratio_p), ("r0", r0), ("fC", fC), ("alpha", alpha),
           ("alphaD", alphaD), ("t1", t1)]
    if f["theta"] > f["thc"]:
        M = power((U - Uc) / math.sqrt(delta * g * d50), 2.4)
        qb = 0.005 * U * h * M * power(d50 / h, 1.2)
        qss = 0.012 * U * h * M * (d50 / h) * power(f["dstar"], -0.6)
        out += [("qb", qb), ("qss", qss), ("qt", qb + 0.15 * qss)]
    for k, v in out:
        print(f"  {k:6} {sig(v)}")


if __name__ == "__main__":
    main()

-- So that a roomful of guards does not all shout at once.
definitions = {
    { category = "mutter", cooldown = 3, cooldownrandom = 1 },
    { category = "shout", cooldown = 2, cooldownrandom = 0.5 },
}
